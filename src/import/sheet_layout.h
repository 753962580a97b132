#pragma once
#include "import/sheet_reader.h"
#include "import/source_file.h"
#include <QStringList>

// The columns of an import sheet, found by the names in its header row in any
// order: 章节, 题型, 题干, 选项A, 选项B, ..., 答案, 解析, 共用题干, 组号, 图片.
namespace SheetLayout {
enum Column { Chapter, Type, Stem, Answer, Explain, GroupText, Group, Picture, ColumnCount };

// The header names the template and the export write, options aside.
QString headerOf(Column column);
// "选项A" ... for the given number of options.
QString optionHeader(int index);

// The questions of the first sheet that has a header row naming 题干. Throws
// ImportError naming the file when no sheet has one or a required column is missing.
SourceFile questionsOf(const std::vector<RawSheet>& sheets, const QString& path);
}
