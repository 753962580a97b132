#!/usr/bin/env python3
"""Writes inline_strings.xlsx: a workbook whose cells are inline strings, as pandas,
openpyxl and web exports write them, with one rich-text cell and a few cells from the
shared-string table. Run from this folder; the file is committed."""
import zipfile

def cell(ref, text):
    return f'<c r="{ref}" t="inlineStr"><is><t>{text}</t></is></c>'

def rich(ref, *runs):
    parts = ''.join(f'<r><rPr><b/></rPr><t xml:space="preserve">{r}</t></r>' for r in runs)
    return f'<c r="{ref}" t="inlineStr"><is>{parts}</is></c>'

def shared(ref, index):
    return f'<c r="{ref}" t="s"><v>{index}</v></c>'

rows = [
    [cell('A1', '章节'), cell('B1', '题型'), rich('C1', '题', '干'), cell('D1', '选项A'), cell('E1', '选项B'),
     cell('F1', '选项C'), cell('G1', '答案')],
    [cell('A2', '内联/字符/串'), cell('B2', 'A1型题'), cell('C2', '内联字符串的题干'), cell('D2', '甲'),
     cell('E2', '乙'), cell('F2', '丙'), cell('G2', 'B')],
    [shared('A3', 0), shared('B3', 1), rich('C3', '富文本', '的题干'), shared('D3', 2), cell('E3', '丁'),
     shared('F3', 3), '<c r="G3" t="inlineStr"><is><t>C</t></is></c>'],
]
sheet = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
         '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>'
         + ''.join(f'<row r="{i + 1}">{"".join(r)}</row>' for i, r in enumerate(rows))
         + '</sheetData></worksheet>')
strings = ['内联/字符/串', 'A1型题', '戊', '己']
shared_xml = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
              f'<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="{len(strings)}" uniqueCount="{len(strings)}">'
              + ''.join(f'<si><t>{s}</t></si>' for s in strings) + '</sst>')
files = {
    '[Content_Types].xml':
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
        '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
        '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
        '<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>'
        '</Types>',
    '_rels/.rels':
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>'
        '</Relationships>',
    'xl/workbook.xml':
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
        '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
        'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
        '<sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>',
    'xl/_rels/workbook.xml.rels':
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>'
        '<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>'
        '</Relationships>',
    'xl/worksheets/sheet1.xml': sheet,
    'xl/sharedStrings.xml': shared_xml,
}
with zipfile.ZipFile('inline_strings.xlsx', 'w', zipfile.ZIP_DEFLATED) as z:
    for name, text in files.items():
        info = zipfile.ZipInfo(name, date_time=(2024, 1, 1, 0, 0, 0))
        info.compress_type = zipfile.ZIP_DEFLATED
        z.writestr(info, text.encode('utf-8'))
