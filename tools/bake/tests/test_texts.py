from bake.tests.workshop import Workshop

JAPANESE = "Data/Locale/Translations/strings_ja.tsv"


class Texts(Workshop):
    def test_the_screens_strings_are_merged_and_no_id_is_given_twice(self):
        self.write("Data/Locale/UI/a.yaml", "btn_no: No")
        self.write("Data/Locale/UI/b.yaml", "ouch: {text: Ouch, expression: Hurt}")
        self.assertEqual(
            self.baked("Data/Locale/UIStrings")["strings"],
            {"btn_no": "No", "ouch": {"text": "Ouch", "expression": "Hurt"}},
        )

        self.write("Data/Locale/UI/c.yaml", "btn_no: Never")
        self.assert_fails("c.yaml", "btn_no", "a.yaml")

    def test_a_catalogue_holds_the_last_translation_of_each_id(self):
        self.write(JAPANESE, "ID\tUPDATED\na\t\t\t\tA\t\told\n\nb\tX\na\tX\t\t\tA\t\tあ\textra\r\n")
        self.assertEqual(
            self.baked("Data/Locale/Translations/ja"),
            {"type": "TranslationCatalog", "locale": "JA", "translations": {"a": "あ"}},
        )

        self.write(JAPANESE, "ID\tUPDATED\nno tab\n")
        self.assert_fails("strings_ja.tsv:2")
