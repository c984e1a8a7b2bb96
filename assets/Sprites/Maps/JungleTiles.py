from Maps._rooms import draw_style


def draw(atlas):
    draw_style(atlas, "Jungle")
