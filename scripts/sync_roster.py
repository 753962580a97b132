#!/usr/bin/env python3
"""Prints a class roster (.csv, or the first sheet of an .xlsx) as name<TAB>account rows."""
import csv
import io
import re
import sys
import zipfile
import xml.etree.ElementTree as ET

NS = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}
HEADERS = {("name", "account"), ("姓名", "账号")}


def cell_text(cell, shared):
    kind = cell.get("t")
    if kind == "inlineStr":
        return "".join(t.text or "" for t in cell.iter("{%s}t" % NS["m"]))
    value = cell.find("m:v", NS)
    if value is None or value.text is None:
        return ""
    return shared[int(value.text)] if kind == "s" else value.text


def column(ref):
    letters = re.match(r"[A-Z]+", ref).group(0)
    n = 0
    for ch in letters:
        n = n * 26 + ord(ch) - 64
    return n - 1


def xlsx_rows(path):
    with zipfile.ZipFile(path) as book:
        shared = []
        if "xl/sharedStrings.xml" in book.namelist():
            root = ET.fromstring(book.read("xl/sharedStrings.xml"))
            for item in root.findall("m:si", NS):
                shared.append("".join(t.text or "" for t in item.iter("{%s}t" % NS["m"])))
        sheets = sorted(n for n in book.namelist() if re.fullmatch(r"xl/worksheets/sheet\d+\.xml", n))
        root = ET.fromstring(book.read(sheets[0]))
        for row in root.iter("{%s}row" % NS["m"]):
            values = {}
            for cell in row.findall("m:c", NS):
                values[column(cell.get("r"))] = cell_text(cell, shared)
            if values:
                yield [values.get(k, "") for k in range(max(values) + 1)]


def csv_rows(path):
    data = open(path, "rb").read()
    for encoding in ("utf-8-sig", "gb18030"):
        try:
            text = data.decode(encoding)
            break
        except UnicodeDecodeError:
            continue
    else:
        sys.exit("sync_roster: %s is neither UTF-8 nor GB18030" % path)
    yield from csv.reader(io.StringIO(text, newline=""))


def main():
    path = sys.argv[1]
    rows = xlsx_rows(path) if path.lower().endswith(".xlsx") else csv_rows(path)
    for k, row in enumerate(rows):
        cells = [c.strip() for c in row] + ["", ""]
        name, account = cells[0], cells[1]
        if k == 0 and (name.lower(), account.lower()) in HEADERS:
            continue
        if name or account:
            print("%s\t%s" % (name.replace("\t", " "), account))


if __name__ == "__main__":
    main()
