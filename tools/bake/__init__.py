"""Turns the sources under assets/ into the files that the game loads. docs/content.md describes the formats."""
