#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The import template's layout, written as an .xlsx workbook: one header row naming the
// columns, one row per question. The template and the export both write it.
namespace QuestionSheet {
struct Row {
    QString chapter;
    QString type;
    QString stem;
    QStringList options;
    QString answer;
    QString explain;
    QString groupText;
    QString group;
    QString picture;
};

// Writes the rows with at least five option columns; throws KaivoraError naming the file.
void write(const QString& path, const QList<Row>& rows, bool withGuide = false);
// One filled example row per type, as the template shows them.
QList<Row> exampleRows();
}
