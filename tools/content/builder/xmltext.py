from xml.etree import ElementTree


def to_text(root):
    """The tree as an indented document. Its attributes may be numbers."""
    for element in root.iter():
        element.attrib = {key: str(value) for key, value in element.attrib.items()}
    ElementTree.indent(root)
    return '<?xml version="1.0" encoding="UTF-8"?>\n' + ElementTree.tostring(root, encoding="unicode") + "\n"
