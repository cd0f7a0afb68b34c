#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QLineEdit;

namespace ui {

// Asks for the server to join: its host (one of the recent servers, or typed, with or without
// ":PORT"), its port, and its password, which is typed unseen and never kept.
class TJoinServerForm final : public QDialog {
    Q_OBJECT

public:
    // recent: "HOST" or "HOST:PORT" each, latest first; the latest is offered.
    explicit TJoinServerForm(const std::vector<std::string>& recent, QWidget* parent = nullptr);

    // "HOST" or "HOST:PORT" as typed; the port box, when filled in, gives the port.
    [[nodiscard]] std::string Address() const;
    [[nodiscard]] std::string Password() const;

    QComboBox* HostBox = nullptr;
    QLineEdit* PortEdit = nullptr;
    QLineEdit* PasswordEdit = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A recent server chosen puts its host in the box and its port in the port box.
    void TakeRecent(const QString& address);
};

} // namespace ui
