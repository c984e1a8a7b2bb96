"""The kinds of work that the bake does.

A step is a function that takes the files it understands from a `Sources` and yields a `Job` for each piece of work.
Earlier steps choose first, so a new one goes before `records`, which takes whatever YAML is left.
"""

from bake import atlases, desktop, fonts, records, sound, templates, texts

STEPS = [
    atlases.plan,
    desktop.plan,
    fonts.plan,
    sound.plan,
    templates.plan,
    texts.plan,
    records.plan,
]
