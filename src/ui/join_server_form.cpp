#include "ui/join_server_form.h"

#include "launch/game_launch.h"
#include "ui/dialog_opening.h"
#include "ui/text.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QShowEvent>

namespace ui {

namespace {

// A host and a password are text, not paths: no separator is changed in them.
std::string Bytes(const QString& text)
{
    const QByteArray bytes = QFile::encodeName(text);
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

TJoinServerForm::TJoinServerForm(const std::vector<std::string>& recent, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Join server"));
    HostBox = new QComboBox(this);
    HostBox->setEditable(true);
    HostBox->setInsertPolicy(QComboBox::NoInsert);
    // A host typed stays as it is typed: no recent server completes it, and Return is OK.
    HostBox->setCompleter(nullptr);
    HostBox->setMinimumWidth(220);
    for (const std::string& address : recent)
        HostBox->addItem(ToDisplay(address));
    PortEdit = new QLineEdit(this);
    PortEdit->setValidator(new QIntValidator(1, 65535, PortEdit));
    PortEdit->setPlaceholderText(tr("the game's own"));
    PasswordEdit = new QLineEdit(this);
    PasswordEdit->setEchoMode(QLineEdit::Password);
    PasswordEdit->setPlaceholderText(tr("none", "password"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* form = new QFormLayout(this);
    form->addRow(tr("&Host:"), HostBox);
    form->addRow(tr("&Port:"), PortEdit);
    form->addRow(tr("Pass&word:"), PasswordEdit);
    form->addRow(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(HostBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            TakeRecent(HostBox->itemText(index));
    });
    if (!recent.empty())
        TakeRecent(HostBox->itemText(0));
}

void TJoinServerForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        PrepareOpening(*this, *HostBox);
    QDialog::showEvent(event);
}

void TJoinServerForm::TakeRecent(const QString& address)
{
    const auto server = launch::ParseServerAddress(Bytes(address));
    if (!server)
        return;
    HostBox->setEditText(ToDisplay(server->Host));
    PortEdit->setText(server->Port ? QString::number(*server->Port) : QString());
}

std::string TJoinServerForm::Address() const
{
    const std::string typed = Bytes(HostBox->currentText().trimmed());
    if (PortEdit->text().isEmpty())
        return typed;
    // The port box gives the port, also over one typed after the host.
    const auto server = launch::ParseServerAddress(typed);
    const std::string host = server ? server->Host : typed;
    const bool v6 = host.find(':') != std::string::npos;
    return (v6 ? "[" + host + "]" : host) + ":" + Bytes(PortEdit->text());
}

std::string TJoinServerForm::Password() const
{
    return Bytes(PasswordEdit->text());
}

} // namespace ui
