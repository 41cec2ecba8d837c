"""Small words for writing SVG in Python."""

import math


def svg(width, height, *body, trim=False):
    """A whole picture. `trim` keeps its clear margin out of the atlas."""
    trimming = ' data-trim="true"' if trim else ""
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"{trimming}>{"".join(body)}</svg>'


def use(part):
    return f'<use href="#{part}"/>'


def place(drawing, x, y, size=100, turn=0):
    """Centres a drawing made for the box of 100 x 100 on (x, y), `size` wide."""
    transform = f"translate({x:g} {y:g}) rotate({turn:g}) scale({size / 100:g}) translate(-50 -50)"
    return f'<g transform="{transform}">{drawing}</g>'


def filtered(name, *body):
    return f'<g filter="url(#{name})">{"".join(body)}</g>'


def icon(drawing, size):
    """A square picture of a drawing made for the box of 100 x 100, with room for its shadow."""
    return svg(size, size, place(filtered("shadow", drawing), size * .495, size * .485, size * .95))


def sparkle(x, y, size, fill="#fff"):
    return f'<use href="#sparkle-shape" transform="translate({x:g} {y:g}) scale({size / 100:g})" fill="{fill}"/>'


def starburst(points, outer, inner):
    """The path of a many-pointed star round the origin."""
    corners = ((outer if index % 2 else inner, math.pi * index / points) for index in range(2 * points))
    return "M" + "L".join(f"{r * math.cos(turn):.1f} {r * math.sin(turn):.1f}" for r, turn in corners) + "Z"
