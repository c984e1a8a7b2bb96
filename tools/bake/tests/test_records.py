from bake.tests.workshop import Workshop


class Records(Workshop):
    def test_only_true_and_false_are_booleans_and_order_is_kept(self):
        self.write(
            "A.yaml", "{z: [N, y, No, on, off, true, 010, 1:30, 2024-01-01, '7', 7, -.5, 1e3], a: null}"
        )
        self.bake()

        expected = (
            b'{"z":["N","y","No","on","off",true,"010","1:30","2024-01-01","7",7,-0.5,1000.0],"a":null}'
        )
        self.assertEqual(self.outputs(), {"A.json": expected})

    def test_a_table_gives_one_file_for_each_entry(self):
        self.write(
            "Data/beasts.table.yaml",
            """
            _big: &big {health: 9, dread: 3}
            defaults: {type: Beast, health: 4, bark: {loud: true, text: grr}}
            Rat: {bark: {text: eek}}
            Ogre: {<<: *big, dread: 2, bark: null}
            """,
        )

        self.assertEqual(
            self.baked("Data/Rat"), {"type": "Beast", "health": 4, "bark": {"loud": True, "text": "eek"}}
        )
        self.assertEqual(self.baked("Data/Ogre"), {"type": "Beast", "health": 9, "dread": 2})
        self.assertEqual(len(self.outputs()), 2)

    def test_every_fault_is_named_with_its_line_until_it_is_mended(self):
        self.write("A.yaml", "a: 1\nb: 2\na: 3")
        self.write("B.yaml", "a: 1\nb: c: d")

        for _ in range(2):
            self.assert_fails("A.yaml:3: the key 'a' appears twice", "B.yaml:2")

    def test_a_file_that_no_step_knows_is_a_fault(self):
        self.write("A.yml", "a: 1")
        self.assert_fails("A.yml")

    def test_two_sources_may_not_make_one_file(self):
        self.write("Rat.yaml", "a: 1")
        self.bake()
        self.write("x.table.yaml", "Rat: {a: 2}")
        self.assert_fails("Rat.json is also made by")

        (self.source / "x.table.yaml").unlink()
        self.assertEqual(self.baked("Rat"), {"a": 1})

    def test_only_what_changed_is_baked_again(self):
        self.write("Old/A.yaml", "a: 1")
        self.write("B.yaml", "b: 1")
        self.write("Prefabs/Base.yaml", "tag: one")
        self.write("Scenes/user.yaml", "use: Base")
        self.bake()
        self.assertEqual(self.bake(), [])

        self.write("Prefabs/Base.yaml", "tag: another")
        (self.source / "Old/A.yaml").unlink()
        self.assertEqual(self.bake(), ["Prefabs/Base.yaml", "Scenes/user.yaml"])
        self.assertFalse((self.output / "Old").exists())

        (self.output / "B.json").unlink()
        self.assertEqual(self.bake(), ["B.yaml"])
