"""Writes a configuration table as JSON the way the generators keep diffs small."""
import json
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "config")


def write(name, table, dump_row=lambda row: json.dumps(row, ensure_ascii=False)):
    """One member per line at the top; rows of lists of objects one per line."""
    lines = ["{"]
    items = list(table.items())
    for i, (key, value) in enumerate(items):
        comma = "," if i + 1 < len(items) else ""
        if isinstance(value, list) and value and isinstance(value[0], dict):
            lines.append(f'  "{key}": [')
            for j, row in enumerate(value):
                row_comma = "," if j + 1 < len(value) else ""
                lines.append("    " + dump_row(row) + row_comma)
            lines.append("  ]" + comma)
        else:
            lines.append(f'  "{key}": ' + json.dumps(value, ensure_ascii=False) + comma)
    lines.append("}")
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
