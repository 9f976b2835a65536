// 500 keys in 100 sections (about what a full save of a busy configuration writes), each write
// replacing the file on its own, against the same writes grouped into one replacement. The
// folder is a real one, so every replacement pays for its fsync and rename.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/posix/iconv_code_page.h"
#include "platform/posix/posix_file_system.h"
#include "platform/text.h"
#include "support/temp_folder.h"
#include "settings/ini_engine.h"

namespace {

using quadrelle::DecimalText;

constexpr int kSections = 100;
constexpr int kKeysPerSection = 5;

bool WriteAllKeys(quadrelle::IniEngine& ini, const std::u16string& file) {
  bool ok = true;
  for (int section = 0; section < kSections; ++section) {
    const std::u16string name = u"APPLICATION" + DecimalText(section);
    for (int key = 0; key < kKeysPerSection; ++key) {
      ok = ini.WriteString(file, name, u"RegistKey" + DecimalText(key), DecimalText(section * key)) && ok;
    }
  }
  return ok;
}

void Run(benchmark::State& state, bool grouped) {
  quadrelle::testing::TempFolder folder;
  quadrelle::PosixFileSystem files;
  quadrelle::IconvCodePage ansi(1252);
  quadrelle::IniEngine ini(files, ansi);
  const std::u16string file = folder.File16("Config.ini");
  for (auto _ : state) {
    state.PauseTiming();
    files.Delete(file);
    state.ResumeTiming();
    if (grouped) ini.BeginGroupedWrite();
    bool ok = WriteAllKeys(ini, file);
    if (grouped) ok = ini.EndGroupedWrite() && ok;
    if (!ok) state.SkipWithError("a write failed");
  }
  state.counters["keys"] = kSections * kKeysPerSection;
}

// The reads of a load: every key of the written file once, each read going to the file.
void BM_500Reads(benchmark::State& state) {
  quadrelle::testing::TempFolder folder;
  quadrelle::PosixFileSystem files;
  quadrelle::IconvCodePage ansi(1252);
  quadrelle::IniEngine ini(files, ansi);
  const std::u16string file = folder.File16("Config.ini");
  ini.BeginGroupedWrite();
  WriteAllKeys(ini, file);
  if (!ini.EndGroupedWrite()) state.SkipWithError("the file could not be written");
  for (auto _ : state) {
    int sum = 0;
    for (int section = 0; section < kSections; ++section) {
      const std::u16string name = u"APPLICATION" + DecimalText(section);
      for (int key = 0; key < kKeysPerSection; ++key) sum += ini.ReadInt(file, name, u"RegistKey" + DecimalText(key), 0);
    }
    benchmark::DoNotOptimize(sum);
  }
}

void BM_500SingleWrites(benchmark::State& state) { Run(state, false); }
void BM_500GroupedWrites(benchmark::State& state) { Run(state, true); }

BENCHMARK(BM_500SingleWrites)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_500GroupedWrites)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_500Reads)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
