#include "placement/win32/browser_address_worker.h"

#include <objbase.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "placement/win32/browser_address_reading.h"
#include "placement/win32/win32_window_system.h"

namespace quadrelle::win32 {

namespace {

struct Request {
  WindowId window = kNoWindow;
  BrowserFamily family = BrowserFamily::None;
  bool withUiAutomation = true;
};

// One reader thread's hand-over: the dispatcher puts a request in and waits for the answer.
struct ReaderSlot {
  std::optional<Request> job;
  std::optional<BrowserAnswer> answer;
  bool quit = false;
};

}  // namespace

// Everything the threads share, under one lock with one condition for every change; the last
// thread to let go of it frees it, so a reader that comes back from a browser after the worker
// is gone still finds its libraries and its slot.
struct BrowserAddressWorker::Shared {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Request> requests;
  std::vector<BrowserAnswer> answers;
  bool stopping = false;
  int stuckReaders = 0;
  HWND notify = nullptr;
  UINT message = 0;
  BrowserAddressWorker::Reading reading;
  DWORD boundMilliseconds = BrowserAddressWorker::kBoundMilliseconds;
  std::thread dispatcher;
  // Loaded by the dispatcher before its first request.
  std::unique_ptr<BrowserAddressLibraries> libraries;
};

namespace {

using Shared = BrowserAddressWorker::Shared;

void ReaderMain(std::shared_ptr<Shared> shared, std::shared_ptr<ReaderSlot> slot) {
  const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  std::unique_lock<std::mutex> lock(shared->mutex);
  for (;;) {
    shared->changed.wait(lock, [&slot] { return slot->job.has_value() || slot->quit; });
    if (slot->quit) break;
    const Request request = *slot->job;
    slot->job.reset();
    lock.unlock();
    BrowserAnswer answer = shared->reading(*shared->libraries, ToHwnd(request.window), request.family,
                                           request.withUiAutomation);
    lock.lock();
    if (slot->quit) {  // given up on while it was in the browser
      --shared->stuckReaders;
      break;
    }
    slot->answer = std::move(answer);
    shared->changed.notify_all();
  }
  lock.unlock();
  if (SUCCEEDED(com)) CoUninitialize();
}

void Deliver(Shared& shared, BrowserAnswer answer) {
  shared.answers.push_back(std::move(answer));
  // Posting never waits for the receiving thread.
  if (shared.notify != nullptr) PostMessageW(shared.notify, shared.message, 0, 0);
}

void DispatcherMain(std::shared_ptr<Shared> shared) {
  auto libraries = std::make_unique<BrowserAddressLibraries>();
  std::unique_lock<std::mutex> lock(shared->mutex);
  shared->libraries = std::move(libraries);
  std::shared_ptr<ReaderSlot> reader;
  std::thread readerThread;
  for (;;) {
    shared->changed.wait(lock, [&shared] { return !shared->requests.empty() || shared->stopping; });
    if (shared->stopping) break;
    Request request = shared->requests.front();
    shared->requests.pop_front();
    // UI Automation may hand every call of the process to one thread of its own (Wine does), so
    // while a reader is stuck in a browser the others do without it.
    request.withUiAutomation = shared->stuckReaders == 0;
    if (!reader) {
      if (shared->stuckReaders >= BrowserAddressWorker::kMaxStuckReaders) {
        Deliver(*shared, BrowserAnswer{request.window, false, {}});
        continue;
      }
      reader = std::make_shared<ReaderSlot>();
      try {
        readerThread = std::thread(ReaderMain, shared, reader);
      } catch (const std::system_error&) {  // no thread to be had now: asked again on a change
        reader.reset();
        Deliver(*shared, BrowserAnswer{request.window, false, {}});
        continue;
      }
    }
    reader->job = request;
    shared->changed.notify_all();
    shared->changed.wait_for(lock, std::chrono::milliseconds(shared->boundMilliseconds),
                             [&] { return reader->answer.has_value() || shared->stopping; });
    if (reader->answer) {
      Deliver(*shared, std::move(*reader->answer));
      reader->answer.reset();
      continue;
    }
    // Still in the browser: left to come back on its own.
    reader->quit = true;
    ++shared->stuckReaders;
    readerThread.detach();
    reader.reset();
    if (shared->stopping) break;
    Deliver(*shared, BrowserAnswer{request.window, false, {}});
  }
  if (reader) {  // idle: it ends at once
    reader->quit = true;
    shared->changed.notify_all();
    lock.unlock();
    readerThread.join();
  }
}

}  // namespace

BrowserAddressWorker::BrowserAddressWorker(HWND notify, UINT message)
    : BrowserAddressWorker(notify, message, ReadBrowserAddress, kBoundMilliseconds) {}

BrowserAddressWorker::BrowserAddressWorker(HWND notify, UINT message, Reading reading, DWORD boundMilliseconds)
    : shared_(std::make_shared<Shared>()) {
  shared_->notify = notify;
  shared_->message = message;
  shared_->reading = std::move(reading);
  shared_->boundMilliseconds = boundMilliseconds;
}

BrowserAddressWorker::~BrowserAddressWorker() {
  std::thread dispatcher;
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->stopping = true;
    shared_->notify = nullptr;
    dispatcher = std::move(shared_->dispatcher);
  }
  shared_->changed.notify_all();
  if (dispatcher.joinable()) dispatcher.join();
}

void BrowserAddressWorker::RequestAddress(WindowId window, BrowserFamily family) {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  // Started with the first request: a program without browser registrations never has it.
  if (!shared_->dispatcher.joinable()) {
    try {
      shared_->dispatcher = std::thread(DispatcherMain, shared_);
    } catch (const std::system_error&) {  // no thread to be had now: asked again on a change
      shared_->answers.push_back(BrowserAnswer{window, false, {}});
      return;
    }
  }
  shared_->requests.push_back(Request{window, family});
  shared_->changed.notify_all();
}

std::vector<BrowserAnswer> BrowserAddressWorker::TakeAnswers() {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  return std::exchange(shared_->answers, {});
}

}  // namespace quadrelle::win32
