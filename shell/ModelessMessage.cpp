#include "shell/ModelessMessage.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

CModelessMessage::CModelessMessage(QWidget& window, const QString& defaultTitle, std::function<void()> cancel)
    : m_pBox(new QMessageBox(&window))
    , m_DefaultTitle(defaultTitle)
    , m_Cancel(std::move(cancel))
{
    Q_ASSERT(m_Cancel);
}

void CModelessMessage::Show(const QString& title, const QString& message, bool withOk, bool withCancel)
{
    // The same message again while it is shown changes nothing (no move, no new buttons).
    if (message == m_pBox->text() && !m_pBox->isHidden())
        return;
    m_pBox->hide();
    m_pBox->setStandardButtons(QMessageBox::NoButton);
    if (m_pCancelButton) {
        m_pBox->removeButton(m_pCancelButton);
        m_pCancelButton->deleteLater();
        m_pCancelButton = nullptr;
    }
    if (withOk)
        m_pBox->setStandardButtons(QMessageBox::Ok);
    if (withCancel) {
        m_pCancelButton = m_pBox->addButton(tr("Cancel"), QMessageBox::RejectRole);
        QObject::connect(m_pCancelButton, &QAbstractButton::clicked, m_pCancelButton, [this] { m_Cancel(); });
    }
    m_pBox->setWindowTitle(title.isEmpty() ? m_DefaultTitle : title);
    m_pBox->setText(message);
    m_pBox->setModal(false);
    m_pBox->adjustSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect available = screen->availableGeometry();
        const QRect box = m_pBox->geometry();
        m_pBox->move((available.left() + available.right()) / 2 - (box.right() - box.left()) / 2,
            (available.top() + available.bottom()) / 2 - (box.bottom() - box.top()) / 2);
    }
    m_pBox->show();
}

void CModelessMessage::Hide()
{
    if (!m_pBox->isHidden())
        m_pBox->hide();
}
