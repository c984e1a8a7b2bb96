import subprocess

import numpy as np

from bake.sound import dsp
from bake.tests.workshop import Workshop

SCORE = """
    X:1
    M:2/4
    L:1/8
    Q:1/4=120
    P:AA
    K:C
    P:A
    V:1
    "C"c2 e2 | "G"d2 B2 |
    V:2
    E4 | G4 |
"""

BAND = """
    round:
      loop: true
      parts:
        tune: {voice: 1, on: flute}
      battle:
        drum: {drum: taiko, beat: "X.x."}
"""


class Sound(Workshop):
    def decoded(self, key, channels=1):
        self.bake()
        raw = subprocess.check_output(["oggdec", "-Q", "-R", "-o", "-", self.output / f"{key}.ogg"])
        return np.frombuffer(raw, "<i2").reshape(-1, channels).T / 32768

    def test_a_pair_lasts_exactly_its_bars_and_rings_over_the_seam(self):
        self.write("round.abc", SCORE)
        self.write("Music.bands.yaml", BAND)

        calm, battle = self.decoded("round", 2), self.decoded("round_battle", 2)

        self.assertEqual(calm.shape, (2, 4 * dsp.RATE))
        self.assertEqual(battle.shape, calm.shape)
        self.assertGreater(np.abs(calm[:, :50]).max(), 0.01)
        self.assertLess(np.abs(calm[:, 0] - calm[:, -1]).max(), 0.03)

    def test_effects_come_out_equally_loud_but_for_their_level(self):
        self.write(
            "Door.events.yaml",
            """
            Hum: [{tone: 400, for: 0.6, attack: 0.2}]
            Hiss: [{noise: 3000, for: 0.6, attack: 0.2, level: -30}]
            Soft: {level: -6, layers: [{tone: 400, for: 0.6, attack: 0.2}]}
            """,
        )

        hum, hiss, soft = (
            dsp.peak_loudness(self.decoded(f"Door/{name}")) for name in ("Hum", "Hiss", "Soft")
        )

        self.assertAlmostEqual(hum, hiss, delta=1)
        self.assertAlmostEqual(hum - soft, 6, delta=0.5)

    def test_mistakes_are_named(self):
        self.write("Door.events.yaml", "Creak: [{tone: 400, fro: 1}]\nSlam: [{use: thud}]")
        self.write("round.abc", SCORE.replace("c2 e2", "c2 e3"))
        self.write("Music.bands.yaml", BAND)

        self.assert_fails(
            "Creak: unknown field 'fro'", "Slam: unknown kit sound 'thud'", "round: ", "notes long"
        )
