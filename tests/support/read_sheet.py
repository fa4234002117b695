#!/usr/bin/python3
# Reads the first sheet of an .xlsx (openpyxl) or .xls (xlrd) file and prints it as JSON:
# {"rows": N, "cols": M, "bold_header": bool, "cells": {"r,c": [kind, value]}} for the rows asked
# (all when no list is given). Kinds: "n" number, "d" date/time (ISO text), "s" text, "e" empty.
import datetime
import json
import sys

path = sys.argv[1]
wanted = [int(x) for x in sys.argv[2].split(',')] if len(sys.argv) > 2 and sys.argv[2] else None


def kind_of(value):
    if value is None or value == '':
        return ['e', None]
    if isinstance(value, bool):
        return ['b', value]
    if isinstance(value, (int, float)):
        return ['n', value]
    if isinstance(value, datetime.datetime):
        return ['d', value.isoformat()]
    return ['s', str(value)]


out = {'cells': {}}
if path.lower().endswith('.xlsx'):
    import openpyxl
    wb = openpyxl.load_workbook(path, read_only=True)
    ws = wb.worksheets[0]
    rows = list(ws.iter_rows())
    out['rows'] = len(rows)
    out['cols'] = max((len(r) for r in rows), default=0)
    out['bold_header'] = bool(rows) and all(c.font is not None and c.font.b for c in rows[0] if c.value is not None)
    for r, row in enumerate(rows):
        if wanted is not None and r not in wanted and r - len(rows) not in wanted:
            continue
        for c, cell in enumerate(row):
            out['cells']['%d,%d' % (r, c)] = kind_of(cell.value)
else:
    import xlrd
    wb = xlrd.open_workbook(path, formatting_info=True)
    ws = wb.sheet_by_index(0)
    out['rows'] = ws.nrows
    out['cols'] = ws.ncols
    out['bold_header'] = ws.nrows > 0 and all(
        wb.font_list[wb.xf_list[ws.cell_xf_index(0, c)].font_index].weight >= 700 for c in range(ws.ncols))
    for r in range(ws.nrows):
        if wanted is not None and r not in wanted and r - ws.nrows not in wanted:
            continue
        for c in range(ws.ncols):
            cell = ws.cell(r, c)
            if cell.ctype == xlrd.XL_CELL_DATE:
                v = ['d', xlrd.xldate.xldate_as_datetime(cell.value, wb.datemode).isoformat()]
            elif cell.ctype == xlrd.XL_CELL_NUMBER:
                v = ['n', cell.value]
            elif cell.ctype == xlrd.XL_CELL_TEXT:
                v = ['s', cell.value]
            else:
                v = ['e', None]
            out['cells']['%d,%d' % (r, c)] = v
print(json.dumps(out))
