"""Merges the interface strings of all screens, and makes a catalogue of each language's translation table."""

from bake.job import BakeError, Job, read_bytes, shown, to_json
from bake.yaml_file import load_map

LOCALE = "Data/Locale"
LANGUAGES = ["en", "zhhans", "zhhant", "ja", "ko"]
TRANSLATION_COLUMN = 6


def plan(sources):
    if screens := sources.take(f"{LOCALE}/UI/*.yaml"):
        yield Job(sources.root / LOCALE / "UI", merge_ui_strings, *screens)

    # The reference table and each language's glossary are for people only.
    sources.take(f"{LOCALE}/Translations/strings.tsv", f"{LOCALE}/Translations/glossary_*.md")
    for language in LANGUAGES:
        for table in sources.take(f"{LOCALE}/Translations/strings_{language}.tsv"):
            yield Job(table, make_catalogue, table, language)


def merge_ui_strings(*screens):
    strings, homes = {}, {}
    for screen in screens:
        for name, text in load_map(screen).items():
            if name in strings:
                raise BakeError(f"{shown(screen)}: {name} is already in {shown(homes[name])}")
            strings[name], homes[name] = text, screen

    return {f"{LOCALE}/UIStrings.json": to_json({"type": "UIStrings", "strings": strings})}


def make_catalogue(table, language):
    translations = {}
    for number, line in enumerate(read_bytes(table).split(b"\n")[1:], start=2):
        try:
            fields = line.removesuffix(b"\r").decode().split("\t")
        except UnicodeDecodeError:
            raise BakeError(f"{shown(table)}:{number}: not UTF-8") from None

        if len(fields) > 1:
            translations[fields[0]] = "".join(fields[TRANSLATION_COLUMN : TRANSLATION_COLUMN + 1])
        elif fields[0]:
            raise BakeError(f"{shown(table)}:{number}: a row needs at least two fields")

    catalogue = {
        "type": "TranslationCatalog",
        "locale": language.upper(),
        "translations": {name: text for name, text in translations.items() if text},
    }
    return {f"{LOCALE}/Translations/{language}.json": to_json(catalogue)}
