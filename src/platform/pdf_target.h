#pragma once
#include <QString>

// Where a PDF the candidate exports goes: asked through the Dialogs service, ".pdf"
// added to a name without it, and a file that exists replaced only when the candidate
// agrees. Empty when the candidate cancels.
namespace PdfTarget {
// what names the document in the replace question ("这份报告").
QString choose(const QString& proposedName, const QString& what);
}
