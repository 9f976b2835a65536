"""The resource scripts: both languages complete and alike, captions that other
windows search for, and the ids they share with the code."""

import collections
import glob
import os
import re
import unittest

from rc_script import defines, parse, string_defines

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.normpath(os.path.join(HERE, "..", "..", "src", "resources"))
LANGUAGES = {
    "en": ("LANG_ENGLISH", "SUBLANG_ENGLISH_US"),
    "ja": ("LANG_JAPANESE", "SUBLANG_DEFAULT"),
}


def read(path):
    with open(path, "rb") as f:
        return f.read().decode("utf-8")


def project_version():
    """The project's version as CMakeLists.txt sets it: (major, minor, patch)."""
    top = read(os.path.join(RESOURCES, "..", "..", "CMakeLists.txt"))
    return re.search(r"^project\(\w+ VERSION (\d+)\.(\d+)\.(\d+)", top, re.MULTILINE).groups()


def configured(template):
    """A template as CMake's configure_file writes it."""
    major, minor, patch = VERSION
    for name, value in (("PROJECT_VERSION_MAJOR", major), ("PROJECT_VERSION_MINOR", minor),
                        ("PROJECT_VERSION_PATCH", patch), ("PROJECT_VERSION", ".".join(VERSION))):
        template = template.replace("@%s@" % name, value)
    return template


VERSION = project_version()
VERSION_MACROS = string_defines(configured(read(os.path.join(RESOURCES, "version.h.in"))))


def load(language, part):
    return parse(read(os.path.join(RESOURCES, language, part + ".rc")), VERSION_MACROS)


IDS = defines(read(os.path.join(RESOURCES, "resource_ids.h")))


def names_with(prefix):
    return {name for name in IDS if name.startswith(prefix)}


def access_keys(texts):
    return [text[text.index("&") + 1].lower() for text in texts if text and "&" in text]


class ScriptFilesTest(unittest.TestCase):
    def test_every_script_declares_utf8_before_any_text(self):
        scripts = glob.glob(os.path.join(RESOURCES, "**", "*.rc"), recursive=True)
        self.assertGreaterEqual(len(scripts), 7)
        for path in scripts:
            with self.subTest(script=os.path.relpath(path, RESOURCES)):
                text = read(path)  # fails on anything but UTF-8
                code = [line for line in text.splitlines() if line.strip() and not line.lstrip().startswith("//")]
                self.assertEqual(code[0].strip(), "#pragma code_page(65001)")

    def test_each_language_folder_declares_its_own_language(self):
        for language, expected in LANGUAGES.items():
            for part in ("strings", "menus", "dialogs"):
                with self.subTest(language=language, part=part):
                    self.assertEqual(load(language, part).language, expected)


class StringTableTest(unittest.TestCase):
    def test_both_languages_hold_every_string_id_and_no_empty_text(self):
        for language in LANGUAGES:
            with self.subTest(language=language):
                strings = load(language, "strings").strings
                self.assertEqual(set(strings), names_with("IDS_"))
                self.assertEqual([name for name, text in strings.items() if not text], [])

    def test_product_texts_are_the_same_in_both_languages(self):
        english = load("en", "strings").strings
        japanese = load("ja", "strings").strings
        for name in ("IDS_VERSION_TEXT", "IDS_PRODUCT_NAME", "IDS_APP_TITLE"):
            with self.subTest(string=name):
                self.assertEqual(japanese[name], english[name])
        self.assertEqual(english["IDS_APP_TITLE"], "Ombrel Quadrelle")


class VersionTest(unittest.TestCase):
    def test_the_version_line_names_the_project_version_in_both_languages(self):
        for language in LANGUAGES:
            with self.subTest(language=language):
                self.assertEqual(load(language, "strings").strings["IDS_VERSION_TEXT"],
                                 "Ombrel Quadrelle Version " + ".".join(VERSION))

    def test_no_script_or_template_writes_a_version_number_of_its_own(self):
        # The number is set once, in CMakeLists.txt; a literal copy would be left behind at
        # the next release. (6.0.0.0 is the common controls' assembly, not ours.)
        sources = glob.glob(os.path.join(RESOURCES, "**", "*.rc"), recursive=True)
        sources += glob.glob(os.path.join(RESOURCES, "*.in"))
        sources += glob.glob(os.path.join(RESOURCES, "..", "..", "packaging", "*"))
        self.assertGreaterEqual(len(sources), 9)
        for path in sources:
            with self.subTest(source=os.path.relpath(path, RESOURCES)):
                numbers = set(re.findall(r"\b\d+\.\d+\.\d+(?:\.\d+)?\b", read(path))) - {"6.0.0.0"}
                self.assertEqual(numbers, set())

    def test_the_readme_names_the_installer_and_the_zip_of_this_version(self):
        # The README gives the files' names as the build makes them; at a new version they
        # would name files that no longer exist.
        readme = read(os.path.join(RESOURCES, "..", "..", "README.md"))
        named = re.findall(r"Quadrelle-(\d+\.\d+\.\d+)(-setup\.exe|\.zip)", readme)
        self.assertEqual({suffix for _, suffix in named}, {"-setup.exe", ".zip"})
        self.assertEqual({version for version, _ in named}, {".".join(VERSION)})


class DialogTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dialogs = {language: load(language, "dialogs").dialogs for language in LANGUAGES}
        cls.strings = {language: load(language, "strings").strings for language in LANGUAGES}

    def test_both_languages_hold_every_dialog(self):
        for language, dialogs in self.dialogs.items():
            with self.subTest(language=language):
                self.assertEqual(set(dialogs), names_with("IDD_"))

    def test_each_dialog_has_the_same_controls_in_both_languages(self):
        for name, english in self.dialogs["en"].items():
            with self.subTest(dialog=name):
                japanese = self.dialogs["ja"][name]

                # Which push button is the default may differ between the languages.
                def controls(dialog):
                    return collections.Counter(
                        (c.kind.replace("DEFPUSHBUTTON", "PUSHBUTTON"), c.id, c.window_class, frozenset(c.styles))
                        for c in dialog.controls
                    )

                self.assertEqual(controls(japanese), controls(english))
                self.assertEqual(japanese.styles, english.styles)
                self.assertEqual(japanese.ex_styles, english.ex_styles)

    def test_captions_that_windows_are_found_by_equal_their_strings(self):
        cases = [
            ("IDD_REGISTRATION", "IDS_REGISTRATION_CAPTION"),
            ("IDD_ABOUT", "IDS_ABOUT_CAPTION"),
            ("IDD_HINT_MESSAGE", "IDS_PRODUCT_NAME"),
            ("IDD_URL_ENTRY", "IDS_PRODUCT_NAME"),
        ]
        for language in LANGUAGES:
            for dialog, string in cases:
                with self.subTest(language=language, dialog=dialog):
                    self.assertEqual(self.dialogs[language][dialog].caption, self.strings[language][string])

    def test_the_about_box_shows_the_version_string_and_the_icon(self):
        for language in LANGUAGES:
            with self.subTest(language=language):
                controls = self.dialogs[language]["IDD_ABOUT"].controls
                texts = [c.text for c in controls if c.kind == "LTEXT"]
                self.assertEqual(texts[0], self.strings[language]["IDS_VERSION_TEXT"])
                self.assertIn("MIT", texts[1])
                self.assertIn(("ICON", "IDI_APP_ICON"), [(c.kind, c.text) for c in controls])

    def test_texts_about_holding_the_overlay_key_leave_its_name_to_the_program(self):
        # The program inserts the name of the key set ("[Shift]", "[Ctrl]" or "[Alt]") for %1;
        # a key written into the text would be wrong for anyone who changed it.
        names = ("IDS_OVERLAY_KEY_SHIFT", "IDS_OVERLAY_KEY_CTRL", "IDS_OVERLAY_KEY_ALT")
        for language in LANGUAGES:
            hint = [c.text for c in self.dialogs[language]["IDD_HINT_MESSAGE"].controls if c.id == "IDC_HINT_TEXT"]
            texts = {"IDC_HINT_TEXT": hint[0], "IDS_FIRST_START_TEXT": self.strings[language]["IDS_FIRST_START_TEXT"]}
            for name, text in texts.items():
                with self.subTest(language=language, text=name):
                    self.assertIn("%1", text)
                    for key in names:
                        self.assertNotIn(self.strings[language][key], text)

    def test_no_dialog_shows_itself_when_created(self):
        for language, dialogs in self.dialogs.items():
            for name, dialog in dialogs.items():
                with self.subTest(language=language, dialog=name):
                    self.assertNotIn("WS_VISIBLE", dialog.styles)
                    self.assertIn("WS_POPUP", dialog.styles)

    def test_the_registration_dialog_stays_on_top(self):
        for language in LANGUAGES:
            with self.subTest(language=language):
                self.assertIn("WS_EX_TOPMOST", self.dialogs[language]["IDD_REGISTRATION"].ex_styles)

    def test_fonts_by_template_and_language(self):
        shell_templates = {"IDD_REGISTRATION", "IDD_URL_ENTRY", "IDD_SOFTWARE_SELECTION"}
        expected = {"en": (9, "Arial"), "ja": (9, "ＭＳ Ｐゴシック")}
        for language, dialogs in self.dialogs.items():
            for name, dialog in dialogs.items():
                with self.subTest(language=language, dialog=name):
                    wanted = (8, "MS Shell Dlg") if name in shell_templates else expected[language]
                    self.assertEqual(dialog.font, wanted)

    def test_access_keys_are_unique_within_a_dialog(self):
        for language, dialogs in self.dialogs.items():
            for name, dialog in dialogs.items():
                with self.subTest(language=language, dialog=name):
                    keys = access_keys(c.text for c in dialog.controls)
                    self.assertEqual(len(keys), len(set(keys)), keys)

    def test_every_control_id_is_a_named_id(self):
        standard = {"IDOK", "IDCANCEL", "IDC_STATIC"}
        for language, dialogs in self.dialogs.items():
            for name, dialog in dialogs.items():
                with self.subTest(language=language, dialog=name):
                    unknown = [c.id for c in dialog.controls if c.id not in IDS and c.id not in standard]
                    self.assertEqual(unknown, [])
                    numbers = [IDS.get(c.id, c.id) for c in dialog.controls if c.id != "IDC_STATIC"]
                    self.assertEqual(len(numbers), len(set(numbers)), "two controls share an id")


class MenuTest(unittest.TestCase):
    EXPECTED = {
        "IDR_TRAY_MENU": [
            "ID_TRAY_PATTERN_SETTINGS", None, "ID_TRAY_SOFTWARE_REGISTRATION", None, "ID_TRAY_PUT_BACK",
            "ID_TRAY_KEYBOARD_AND_GESTURES", None, "ID_TRAY_ABOUT", "ID_TRAY_START_WITH_WINDOWS", None, "ID_TRAY_EXIT",
        ],
        "IDR_EDITOR_MENU": ["ID_EDITOR_SAVE_AS", None, "ID_EDITOR_SAVE", None, "ID_EDITOR_CANCEL"],
    }

    def test_both_languages_hold_the_same_items_in_the_same_places(self):
        for language in LANGUAGES:
            menus = load(language, "menus").menus
            self.assertEqual(set(menus), set(self.EXPECTED))
            for name, expected in self.EXPECTED.items():
                with self.subTest(language=language, menu=name):
                    commands = [entry and entry[1] for entry in menus[name]]
                    self.assertEqual(commands, expected)
                    keys = access_keys(entry[0] for entry in menus[name] if entry)
                    self.assertEqual(len(keys), len(set(keys)), keys)


class ResourceIdsTest(unittest.TestCase):
    def test_ids_of_one_kind_never_collide(self):
        for prefix in ("IDD_", "IDS_", "ID_", "IDB_", "IDR_"):
            with self.subTest(kind=prefix):
                values = [IDS[name] for name in names_with(prefix)]
                self.assertEqual(len(values), len(set(values)))
        self.assertEqual(len(names_with("IDB_THUMB_")), 18)


if __name__ == "__main__":
    unittest.main()
