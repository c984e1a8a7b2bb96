from bake.tests.workshop import Workshop


class Templates(Workshop):
    def setUp(self):
        super().setUp()
        self.write(
            "Prefabs/UI/Knob.yaml",
            """
            params: {text: hello, onClick: null, owner: $root}
            id: root
            size: [10, 10]
            Knob: {face: $face, me: $self, onClick: "${onClick}", feel: {soft: 1, loud: 2}}
            Shadow:
            children:
              - {id: face, Label: {text: "${text}", owner: "${owner}", onShow: "${owner}:Knob.Show"}}
              - {id: trim}
            """,
        )

    def scene(self, text):
        self.write("Scenes/s.yaml", text)
        return self.baked("Scenes/s")

    def test_references_keep_the_scope_they_were_written_in(self):
        scene = self.scene(
            """
            Room: {inner: $ok.face}
            children:
              - {id: face}
              - {use: UI/Knob, id: ok, onClick: "$face:Face.Smile(2)"}
              - {use: UI/Knob, owner: $face}
              - {use: UI/Knob, owner: $self}
            """
        )
        _, named, second, third = scene["children"]

        self.assertEqual((scene["name"], named["name"], second["name"]), ("s", "ok", "Knob"))
        self.assertEqual(named["Knob"]["onClick"], "$face:Face.Smile(2)")
        self.assertEqual((named["Knob"]["face"], named["Knob"]["me"]), ("$ok.face", "$self"))
        self.assertEqual(
            named["children"][0],
            {
                "name": "face",
                "id": "ok.face",
                "Label": {"text": "hello", "owner": "$ok", "onShow": "$ok:Knob.Show"},
            },
        )
        self.assertNotIn("onClick", second["Knob"])
        self.assertEqual(second["children"][0]["Label"]["onShow"], "$face:Knob.Show")
        self.assertEqual(third["children"][0]["Label"]["owner"], "$" + third["id"])

    def test_overrides_merge_remove_and_append(self):
        knob = self.scene(
            """
            use: UI/Knob
            stretch: true
            Knob: {feel: {loud: 5}, extra: $face}
            Shadow: null
            inner:
              face: {Label: {text: other}, children: [{id: dot}]}
              trim: null
            children: [{id: last}]
            """
        )

        self.assertEqual(knob["name"], "s")
        self.assertEqual((knob["Knob"]["feel"], knob["Knob"]["extra"]), ({"soft": 1, "loud": 5}, "$face"))
        self.assertFalse({"Shadow", "size"} & knob.keys())
        self.assertEqual([child["id"] for child in knob["children"]], ["face", "last"])
        self.assertEqual(knob["children"][0]["Label"]["text"], "other")
        self.assertEqual(knob["children"][0]["children"], [{"name": "dot", "id": "dot"}])
        self.assertEqual(self.baked("Prefabs/UI/Knob")["Shadow"], {})

    def test_a_variant_takes_the_parameters_of_its_base(self):
        self.write(
            "Prefabs/UI/Loud.yaml",
            """
            params: {glow: null}
            use: UI/Knob
            text: HELLO
            Glow: {if: "${glow}", power: "${glow}"}
            """,
        )
        scene = self.scene("children: [{use: UI/Loud}, {use: UI/Loud, text: BYE, glow: 2}]")

        found = [(node["children"][0]["Label"]["text"], node.get("Glow")) for node in scene["children"]]
        self.assertEqual(found, [("HELLO", None), ("BYE", {"power": 2})])

    def test_repeats_count_and_wildcards_gather_in_order(self):
        scene = self.scene(
            """
            Row: {all: [$heart*], faces: $heart*.face}
            children:
              - {repeat: 12, if: "${i != 1}", use: UI/Knob, id: "heart${i}", position: ["${i * 5 - count}", 0]}
              - repeat: [{kind: a}, {kind: b}]
                as: row
                children: [{repeat: 2, name: "${row.kind}${i + 1}", Image: {color: "${red}"}}]
            """
        )

        self.assertEqual(scene["Row"]["all"], [f"$heart{i}" for i in range(12) if i != 1])
        self.assertEqual(scene["Row"]["faces"][-1], "$heart11.face")
        self.assertEqual(scene["children"][1]["position"], [-2, 0])
        self.assertEqual(scene["children"][-1]["children"][1], {"name": "b2", "Image": {"color": "#c8402b"}})

    def test_mistakes_are_named(self):
        self.write("Prefabs/_Loop.yaml", "children: [{use: _Loop}]")
        cases = {
            "children: [{use: UI/Nob}]": "no template 'UI/Nob'",
            "children: [{use: UI/Knob, id: k, txt: a}]": "k: 'txt' is no node key",
            "Torch: {flame: $flame}": "Torch: no node has the id 'flame'",
            "children: [{id: a}, {id: a}]": "two nodes have the id 'a'",
            "name: '${nobody}'": "'nobody' is not known",
            "{use: UI/Knob, inner: {back: {}}}": "inner: back",
            "use: _Loop": "uses itself",
        }

        for source, message in cases.items():
            with self.subTest(source):
                self.write("Scenes/s.yaml", source)
                self.assert_fails("Scenes/s.yaml", message)
