/*
 * Builds a small dialog that changes the receive-error counters by hand. Both counter buttons take
 * the same path: the check box gives the kind, the input field gives the file number, a
 * RxErrorCounters made over the shared settings changes the count, and ShowCounters reads the list
 * and count back. The dialog keeps no counts itself, so what it shows is read anew after each
 * click.
 */
#include "TestForm.h"

#include "ui_support/CentreOverMainWindow.h"

#include "status/RxErrorCounters.h"

#include "text/Conversions.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{
QPushButton *Button(QWidget *parent, const char *name, const char *caption)
{
    auto *button = new QPushButton(QLatin1String(caption), parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QLabel *Label(QWidget *parent, const char *name, const char *caption)
{
    auto *label = new QLabel(QLatin1String(caption), parent);
    label->setObjectName(QLatin1String(name));
    return label;
}
}

// The dialog keeps only a reference to settings, so settings must outlive it. The child widgets
// have the dialog as parent, and Qt deletes them with it.
TestForm::TestForm(UserSettings &settings, QWidget *owner)
    : QDialog(owner), m_settings(settings), m_input(new QLineEdit(this)), m_output(new QLineEdit(this)),
      m_messages(new QCheckBox(QStringLiteral("Msg error"), this)), m_count(new QLabel(this))
{
    setObjectName(QStringLiteral("TestForm"));
    setWindowTitle(QStringLiteral("Form1"));
    m_input->setObjectName(QStringLiteral("InputField"));
    m_output->setObjectName(QStringLiteral("OutputField"));
    m_output->setReadOnly(true);
    m_messages->setObjectName(QStringLiteral("MsgEgcChoice"));
    m_count->setObjectName(QStringLiteral("CountLabel"));
    QPushButton *add = Button(this, "AddError", "Add error");
    QPushButton *del = Button(this, "DelError", "Del error");
    QPushButton *ok = Button(this, "Command3", "OK");
    // Push buttons in a QDialog are auto-default unless told otherwise, which lets Enter press
    // them. With this off, Enter in the input field does not pick OK and close the window.
    ok->setAutoDefault(false);

    auto *layout = new QGridLayout(this);
    layout->addWidget(Label(this, "I", "Input"), 0, 0);
    layout->addWidget(m_input, 0, 1);
    layout->addWidget(m_messages, 0, 2);
    layout->addWidget(Label(this, "Label1", "Output"), 1, 0);
    layout->addWidget(m_output, 1, 1, 1, 2);
    layout->addWidget(m_count, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(del);
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons, 3, 0, 1, 3);
    layout->setColumnStretch(1, 1);

    connect(add, &QPushButton::clicked, this, &TestForm::AddError_Click);
    connect(del, &QPushButton::clicked, this, &TestForm::DelError_Click);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The layout must be filled by now, so that sizeHint counts all its rows; centring comes last
    // because it needs the final size.
    resize(420, sizeHint().height());
    CentreOverMainWindow(*this, owner);
}

quint8 TestForm::Kind() const
{
    return m_messages->isChecked() ? RxErrorCounters::MessageFiles : RxErrorCounters::EgcFiles;
}

qint16 TestForm::FileNumber()
{
    const QString text = m_input->text();
    // The result is empty in two cases: IsNumeric refuses the text, or ToInteger gives no value
    // for the number found. Both end in the fallback.
    const auto number = Conversions::IsNumeric(text) ? Conversions::ToInteger(Conversions::LeadingNumber(text)) : std::nullopt;
    if (number)
        return *number;
    // Writing 100 into the field shows which file the click really acted on. It also means that
    // asking for the number can change the form.
    m_input->setText(QString::number(FallbackFileNumber));
    return FallbackFileNumber;
}

void TestForm::AddError_Click()
{
    // Kind and number are read once, so the change and the display that follows concern the same
    // counter even when FileNumber has replaced the text.
    const quint8 kind = Kind();
    const qint16 fileNumber = FileNumber();
    RxErrorCounters(m_settings).IncRxErrorCount(kind, fileNumber);
    ShowCounters(kind, fileNumber);
}

void TestForm::DelError_Click()
{
    const quint8 kind = Kind();
    const qint16 fileNumber = FileNumber();
    RxErrorCounters(m_settings).ClearRxErrorCount(kind, fileNumber);
    ShowCounters(kind, fileNumber);
}

void TestForm::ShowCounters(quint8 kind, qint16 fileNumber)
{
    const RxErrorCounters counters(m_settings);
    // The list covers the whole kind, while the count below belongs to the one file number.
    m_output->setText(counters.ReadRxErrorList(kind));
    m_count->setText(QString::number(counters.GetRxErrorCount(kind, fileNumber)));
}
