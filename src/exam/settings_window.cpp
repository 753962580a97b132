#include "exam/settings_window.h"
#include "exam/exam_widgets.h"
#include "exam/paper_plan.h"
#include "exam/paper_preset.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "store/question_type.h"
#include "store/bank_connection.h"
#include "store/sql.h"
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {
constexpr int kRows = 4;
constexpr int kMostPerType = 50;

bool isFilteredKey(const QKeyEvent* key)
{
    const QString text = key->text();
    if (text.isEmpty() || key->key() == Qt::Key_Backspace)
        return false;
    return !(text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9'));
}

bool aboveTheLimit(const QString& text)
{
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    // Digits too many for a number are surely above the limit.
    return !ok || value > kMostPerType;
}
}

ExamSettingsWindow::ExamSettingsWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , connection_(std::make_unique<BankConnection>(QStringLiteral("ExamSettingsWindow")))
{
    setObjectName(QStringLiteral("examSettingsWindow"));
    setWindowTitle(QStringLiteral("参数设置"));
    setModal(true);
    setFixedSize(499, 402);

    ExamWidgets::label(QStringLiteral("heading"), QStringLiteral("请您设置模拟考试题的参数"), this, 130, 28, 18, true);
    for (int i = 0; i < kRows; ++i) {
        const int y = 80 + i * 36;
        ExamWidgets::label(QStringLiteral("typeLabel%1").arg(i + 1), QuestionType::partName(QuestionType::Kind(i)) + QStringLiteral(":"), this, 160, y + 3,
                           14);
        auto* field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("countField%1").arg(i + 1));
        field->setGeometry(262, y, 31, 24);
        field->setAlignment(Qt::AlignCenter);
        // Pasted text is held to digits too; typed keys go through the filter below.
        field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
        field->installEventFilter(this);
        ExamWidgets::label(QStringLiteral("unitLabel%1").arg(i + 1), QStringLiteral("题:"), this, 300, y + 3, 14);
        fields_[i] = field;
    }
    fields_[1]->setEnabled(false);
    fields_[2]->setEnabled(false);
    ExamWidgets::label(QStringLiteral("unitLabel"), QStringLiteral("科    目:"), this, 160, 231, 14);
    unit_ = new QComboBox(this);
    unit_->setObjectName(QStringLiteral("unitBox"));
    unit_->setGeometry(230, 228, 140, 26);
    connect(unit_, &QComboBox::activated, this, [this] { runReported([this] { saveChoice(); }); });
    preset_ = new QCheckBox(this);
    preset_->setObjectName(QStringLiteral("presetBox"));
    preset_->setGeometry(160, 264, 300, 26);
    connect(preset_, &QCheckBox::clicked, this, [this] { runReported([this] { saveChoice(); }); });

    auto* tip = ExamWidgets::label(QStringLiteral("tip"), QStringLiteral("温馨提示：请您注意，每种题型不能设置超过50道题。"),
                                   this, 0, 302, 14, true);
    tip->move((width() - tip->width()) / 2, tip->y());

    auto* save = new QPushButton(QStringLiteral("确 定"), this);
    save->setObjectName(QStringLiteral("saveButton"));
    save->setGeometry(130, 346, 90, 30);
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, [this] { runReported([this] { saveCounts(); }); });
    auto* enter = new QPushButton(QStringLiteral("进 入"), this);
    enter->setObjectName(QStringLiteral("enterButton"));
    enter->setGeometry(279, 346, 90, 30);
    enter->setAutoDefault(false);
    connect(enter, &QPushButton::clicked, this, [this] { runReported([this] { this->enter(); }); });
}

ExamSettingsWindow::~ExamSettingsWindow() = default;

void ExamSettingsWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    reload();
}

void ExamSettingsWindow::reload()
{
    if (QWidget* practice = parentWidget())
        move(practice->pos() + QPoint(190, 150));
    entered_ = false;
    runReported([this] {
        loadFields();
        loadChoice();
    });
}

void ExamSettingsWindow::loadChoice()
{
    const QSqlDatabase db = connection_->open();
    const QList<PaperUnits::Unit> units = PaperUnits::all(db);
    const PaperChoice choice = PaperChoice::load(db);
    connection_->close();
    unit_->clear();
    unit_->addItem(QStringLiteral("全部科目"), qint64(0));
    for (const PaperUnits::Unit& unit : units)
        unit_->addItem(unit.name, unit.id);
    unit_->setCurrentIndex(std::max(0, unit_->findData(choice.unit)));
    const PaperPreset paper = PaperPreset::load();
    preset_->setText(QStringLiteral("按真实考试组卷（%1 题，%2 分钟）").arg(paper.questions).arg(paper.minutes));
    preset_->setChecked(choice.preset);
    showPresetOn();
}

void ExamSettingsWindow::showPresetOn()
{
    // The preset sets every count; the single-choice and matching fields wait meanwhile.
    fields_[0]->setEnabled(!preset_->isChecked());
    fields_[3]->setEnabled(!preset_->isChecked());
}

void ExamSettingsWindow::saveChoice()
{
    showPresetOn();
    PaperChoice choice;
    choice.unit = unit_->currentData().toLongLong();
    choice.preset = preset_->isChecked();
    choice.save(connection_->open());
    connection_->close();
}

bool ExamSettingsWindow::paperCanBeDrawn()
{
    const QSqlDatabase db = connection_->open();
    PaperPlan plan = PaperPlan::next(db);
    // The whole bank with counts of the candidate's own draws what it holds, as always.
    if (plan.unit == 0 && !preset_->isChecked()) {
        connection_->close();
        return true;
    }
    // "开始考试" draws the saved single-choice count.
    const QList<QSqlRecord> first = sql::select(db, QStringLiteral("select fg from ts order by rowid limit 1"));
    if (!preset_->isChecked() && !first.isEmpty())
        plan.counts[0] = plan.questions[0] = sql::integer(first.first(), QStringLiteral("fg"));
    const QString shortfall = PaperUnits::shortfall(db, plan, unit_->currentText());
    connection_->close();
    return shortfall.isEmpty() || Dialogs::instance().ask(shortfall, QStringLiteral("提示"), Dialogs::Buttons::YesNo) == Dialogs::Answer::Yes;
}

void ExamSettingsWindow::loadFields()
{
    for (QLineEdit* field : fields_)
        field->clear();
    const QList<QSqlRecord> rows = sql::select(connection_->open(), QStringLiteral("select txs, fg from ts order by rowid"));
    connection_->close();
    // Field 1 shows the saved single-choice count, the others the counts the paper draws.
    for (int i = 0; i < kRows && i < rows.size(); ++i)
        fields_[i]->setText(sql::text(rows.at(i), i == 0 ? QStringLiteral("fg") : QStringLiteral("txs")));
}

bool ExamSettingsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && isFilteredKey(static_cast<QKeyEvent*>(event))
        && std::find(std::begin(fields_), std::end(fields_), watched) != std::end(fields_))
        return true;
    return QDialog::eventFilter(watched, event);
}

void ExamSettingsWindow::saveCounts()
{
    for (const QLineEdit* field : fields_)
        if (field->text().isEmpty()) {
            Dialogs::instance().inform(QStringLiteral("设置错误！"));
            return;
        }
    for (const QLineEdit* field : fields_)
        if (aboveTheLimit(field->text())) {
            Dialogs::instance().inform(QStringLiteral("请仔细看下边的温馨提示，谢谢！"));
            loadFields();
            return;
        }
    const QString zero = QStringLiteral("0");
    if (fields_[0]->text() == zero && fields_[1]->text() == zero && fields_[2]->text() == zero) {
        Dialogs::instance().inform(QStringLiteral("设置错误！"));
        return;
    }
    save();
}

void ExamSettingsWindow::save()
{
    const QSqlDatabase db = connection_->open();
    const QList<QSqlRecord> rows = sql::select(db, QStringLiteral("select rowid from ts order by rowid"));
    // A settings table without a row for every type would save only part of the paper.
    if (rows.size() < kRows) {
        connection_->close();
        Dialogs::instance().inform(QStringLiteral("设置错误！"));
        return;
    }
    {
        sql::Transaction transaction(db);
        const QVariant first = rows.at(0).value(0);
        sql::exec(db, QStringLiteral("update ts set txs=?, fg=? where rowid=?"), {fields_[0]->text(), fields_[0]->text(), first});
        for (int i = 1; i < kRows; ++i)
            sql::exec(db, QStringLiteral("update ts set txs=? where rowid=?"), {fields_[i]->text(), rows.at(i).value(0)});
        transaction.commit();
    }
    connection_->close();
    Dialogs::instance().inform(QStringLiteral("设置成功！"));
}

void ExamSettingsWindow::enter()
{
    if (!paperCanBeDrawn())
        return;
    entered_ = true;
    close();
}

void ExamSettingsWindow::done(int result)
{
    connection_->close();
    QDialog::done(result);
}
