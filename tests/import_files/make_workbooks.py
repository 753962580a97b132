#!/usr/bin/env python3
"""Writes the workbooks other programs make, by hand, part by part:
inline_strings.xlsx, whose cells are inline strings as pandas, openpyxl and web exports
write them, with one rich-text cell and a few cells from the shared-string table; and
cells_not_as_written.xlsx, with a formula never calculated, a date in an option, an
option after 选项Z and a picture pasted over a row; and picture_in_cell.ods, whose second
question has a picture anchored in its 题干 cell. Run from this folder; the files are
committed."""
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
NS = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
REL = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
PKG = 'http://schemas.openxmlformats.org/package/2006/relationships'
HEAD = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'


def relations(*items):
    return (HEAD + f'<Relationships xmlns="{PKG}">'
            + ''.join(f'<Relationship Id="{i}" Type="{REL}/{t}" Target="{target}"/>' for i, t, target in items)
            + '</Relationships>')


def workbook(path, rows, strings, styles=None, drawing=None):
    sheet = (HEAD + f'<worksheet {NS} xmlns:r="{REL}"><sheetData>'
             + ''.join(f'<row r="{i + 1}">{"".join(r)}</row>' for i, r in enumerate(rows))
             + '</sheetData>' + ('<drawing r:id="rId1"/>' if drawing else '') + '</worksheet>')
    shared_xml = (HEAD + f'<sst {NS} count="{len(strings)}" uniqueCount="{len(strings)}">'
                  + ''.join(f'<si><t>{s}</t></si>' for s in strings) + '</sst>')
    book_rels = [('rId1', 'worksheet', 'worksheets/sheet1.xml'), ('rId2', 'sharedStrings', 'sharedStrings.xml')]
    files = {
        '[Content_Types].xml':
            HEAD + '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
            '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
            '<Default Extension="xml" ContentType="application/xml"/>'
            '<Default Extension="png" ContentType="image/png"/>'
            '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
            '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
            '<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>'
            + ('<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>' if styles else '')
            + ('<Override PartName="/xl/drawings/drawing1.xml" ContentType="application/vnd.openxmlformats-officedocument.drawing+xml"/>' if drawing else '')
            + '</Types>',
        '_rels/.rels': relations(('rId1', 'officeDocument', 'xl/workbook.xml')),
        'xl/workbook.xml':
            HEAD + f'<workbook {NS} xmlns:r="{REL}"><sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>',
        'xl/worksheets/sheet1.xml': sheet,
        'xl/sharedStrings.xml': shared_xml,
    }
    if styles:
        book_rels.append(('rId3', 'styles', 'styles.xml'))
        files['xl/styles.xml'] = styles
    if drawing:
        files['xl/worksheets/_rels/sheet1.xml.rels'] = relations(('rId1', 'drawing', '../drawings/drawing1.xml'))
        files['xl/drawings/drawing1.xml'] = drawing
        files['xl/drawings/_rels/drawing1.xml.rels'] = relations(('rId1', 'image', '../media/image1.png'))
        files['xl/media/image1.png'] = b'\x89PNG\r\n\x1a\n'
    files['xl/_rels/workbook.xml.rels'] = relations(*book_rels)
    with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:
        for name, content in files.items():
            info = zipfile.ZipInfo(name, date_time=(2024, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, content if isinstance(content, bytes) else content.encode('utf-8'))


workbook('inline_strings.xlsx', rows, ['内联/字符/串', 'A1型题', '戊', '己'])


def column(n):
    name = ''
    while n:
        n, r = divmod(n - 1, 26)
        name = chr(65 + r) + name
    return name


# Columns: 章节 题型 题干 选项A..选项Z 选项AA 答案 解析, 31 in all.
header = ['章节', '题型', '题干'] + ['选项' + chr(65 + i) for i in range(26)] + ['选项AA', '答案', '解析']
def text_row(r, cells):
    return [cell(f'{column(c + 1)}{r}', t) for c, t in enumerate(cells) if t is not None]
plain = ['单/元/格', 'A1型题', None, '甲', '乙', '丙'] + [None] * 23 + [None, 'A', None]
def question(stem):
    row = list(plain)
    row[2] = stem
    return row
sheet_rows = [text_row(1, header), text_row(2, question('照原样的题'))]
formula = text_row(3, question('解析是没有结果的公式'))
formula.append(f'<c r="{column(32)}3"><f>A1&amp;B1</f></c>')
sheet_rows.append(formula)
dated = question('选项A是日期')
dated[3] = None
sheet_rows.append([f'<c r="D4" s="1"><v>45000</v></c>'] + text_row(4, dated))
wide = question('有第二十七个选项')
wide[29] = '多出的选项'
sheet_rows.append(text_row(5, wide))
sheet_rows.append(text_row(6, question('粘贴了图片的题')))
styles = (HEAD + f'<styleSheet {NS}><numFmts count="1"><numFmt numFmtId="164" formatCode="yyyy&quot;年&quot;m&quot;月&quot;d&quot;日&quot;"/></numFmts>'
          '<cellXfs count="3"><xf numFmtId="0"/><xf numFmtId="14" applyNumberFormat="1"/><xf numFmtId="164" applyNumberFormat="1"/></cellXfs></styleSheet>')
drawing = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
           '<xdr:wsDr xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing" '
           'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main">'
           '<xdr:oneCellAnchor><xdr:from><xdr:col>2</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>5</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from>'
           '<xdr:ext cx="100" cy="100"/><xdr:pic><xdr:nvPicPr><xdr:cNvPr id="1" name="图片 1"/><xdr:cNvPicPr/></xdr:nvPicPr>'
           '<xdr:blipFill><a:blip r:embed="rId1" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"/></xdr:blipFill>'
           '<xdr:spPr/></xdr:pic><xdr:clientData/></xdr:oneCellAnchor></xdr:wsDr>')
workbook('cells_not_as_written.xlsx', sheet_rows, [], styles, drawing)


def ods(path, rows):
    def cell(value, picture=False):
        frame = ('<draw:frame draw:name="图片1" svg:width="1cm" svg:height="1cm">'
                 '<draw:image xlink:href="Pictures/1.png" xlink:type="simple"/></draw:frame>') if picture else ''
        return f'<table:table-cell office:value-type="string">{frame}<text:p>{value}</text:p></table:table-cell>'
    body = ''.join('<table:table-row>' + ''.join(cell(v, p) for v, p in row) + '</table:table-row>' for row in rows)
    content = (HEAD + '<office:document-content '
               'xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
               'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
               'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
               'xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" '
               'xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" '
               'xmlns:xlink="http://www.w3.org/1999/xlink" office:version="1.2">'
               '<office:body><office:spreadsheet><table:table table:name="Sheet1">'
               '<table:table-column table:number-columns-repeated="7"/>' + body +
               '</table:table></office:spreadsheet></office:body></office:document-content>')
    manifest = (HEAD + '<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">'
                '<manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/>'
                '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>'
                '<manifest:file-entry manifest:full-path="Pictures/1.png" manifest:media-type="image/png"/>'
                '</manifest:manifest>')
    with zipfile.ZipFile(path, 'w') as z:
        stored = zipfile.ZipInfo('mimetype', date_time=(2024, 1, 1, 0, 0, 0))
        z.writestr(stored, b'application/vnd.oasis.opendocument.spreadsheet', zipfile.ZIP_STORED)
        for name, content_ in (('content.xml', content), ('META-INF/manifest.xml', manifest), ('Pictures/1.png', b'\x89PNG\r\n\x1a\n')):
            info = zipfile.ZipInfo(name, date_time=(2024, 1, 1, 0, 0, 0))
            z.writestr(info, content_ if isinstance(content_, bytes) else content_.encode('utf-8'), zipfile.ZIP_DEFLATED)


plain_row = lambda stem, picture=False: [('图/片/格', False), ('A1型题', False), (stem, picture), ('甲', False), ('乙', False), ('丙', False), ('A', False)]
ods('picture_in_cell.ods', [[(h, False) for h in ('章节', '题型', '题干', '选项A', '选项B', '选项C', '答案')],
                           plain_row('没有图片的题'), plain_row('题干格里有图片的题', True)])
