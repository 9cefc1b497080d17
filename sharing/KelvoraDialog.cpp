#include "sharing/KelvoraDialog.h"

#include "sharing/SecretMemory.h"
#include "sharing/XMLRPC.h"
#include "windowbase/PromptService.h"

#include "ui_KelvoraDialog.h"

KelvoraDialog::KelvoraDialog(XMLRPC& engine, CPromptService& prompts, QWidget* parent)
    : QDialog(parent)
    , m_Engine(engine)
    , m_Prompts(prompts)
    , ui(new Ui::KelvoraDialog)
{
    ui->setupUi(this);
    ui->StatusLabel->hide();
    // The picture takes the height that name and buttons leave in the fixed
    // dialog, which a font with taller lines makes less than AvatarSide.
    ui->avatarLabel->setSizePolicy(ui->avatarLabel->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
}

KelvoraDialog::~KelvoraDialog()
{
    WipePassword();
    delete ui;
}

void KelvoraDialog::Open(XMLRPC& engine, CPromptService& prompts, QWidget* parent)
{
    KelvoraDialog dialog(engine, prompts, parent);
    dialog.init();
    prompts.Exec(dialog);
}

void KelvoraDialog::init()
{
    if (m_Engine.IsLoggedIn()) {
        ui->okButton->setText(tr("Logout"));
        ui->cancelButton->setText(tr("OK"));
        ui->avatarLabel->show();
        ui->userNameLabel->show();
        ui->PasswordEdit->hide();
        ui->userLabel->hide();
        ui->passwordLabel->hide();
        ui->UserNameEdit->hide();
        ui->userNameLabel->setText(m_Engine.DisplayName());
        ShowAvatar();
        // A picture that arrives while the dialog is open shows at once.
        connect(&m_Engine, &XMLRPC::AvatarChanged, this, &KelvoraDialog::ShowAvatar);
        // The password is never put back into a widget.
        ui->PasswordEdit->clear();
        ui->UserNameEdit->setText(m_Engine.LoginName());
        connect(ui->okButton, &QPushButton::released, this, &KelvoraDialog::onLogout);
        connect(ui->cancelButton, &QPushButton::released, this, &KelvoraDialog::onOk);
        return;
    }
    ui->okButton->setText(tr("Login"));
    ui->cancelButton->setText(tr("Cancel"));
    m_Hold = std::make_unique<CSecretHold>(CSecretHold::Use::Handled);
    ui->PasswordEdit->show();
    ui->PasswordEdit->clear();
    ui->UserNameEdit->show();
    ui->UserNameEdit->clear();
    ui->avatarLabel->hide();
    ui->userNameLabel->hide();
    connect(ui->okButton, &QPushButton::released, this, &KelvoraDialog::onLogin);
    connect(ui->cancelButton, &QPushButton::released, this, &KelvoraDialog::onCancel);
    connect(&m_Engine, &XMLRPC::ValidationReplied, this, &KelvoraDialog::ServerReplied);
    connect(&m_Engine, &XMLRPC::ValidationError, this, &KelvoraDialog::LoginError);
}

void KelvoraDialog::onLogin()
{
    // Told before anything is sent, and nothing typed is changed: the user
    // types it again.
    const QString unsendable = XMLRPC::UnsendableLogin(ui->UserNameEdit->text(), ui->PasswordEdit->text());
    if (!unsendable.isEmpty()) {
        m_Prompts.Warning(this, windowTitle(), unsendable);
        return;
    }
    ShowStatus(tr("Please Wait..."));
    m_Engine.SetLoginName(ui->UserNameEdit->text());
    m_Engine.SetPassword(ui->PasswordEdit->text());
    EnableInputs(false);
    // Cancel stays: a service that does not answer must not hold the user.
    ui->cancelButton->setEnabled(true);
    m_Waiting = true;
    m_Engine.Process(new XMLPacket(XMLPacketLogin));
}

void KelvoraDialog::done(int result)
{
    if (m_Waiting) {
        m_Waiting = false;
        m_Engine.CancelLogin();
    }
    QDialog::done(result);
}

void KelvoraDialog::ServerReplied(bool Suceeded, bool NetworkError)
{
    m_Waiting = false;
    if (Suceeded) {
        ui->StatusLabel->hide();
        ui->userNameLabel->setText(m_Engine.DisplayName());
        WipePassword();
        done(0);
        return;
    }
    ShowStatus(NetworkError ? tr("Network error.") : tr("Authentification failed."));
    EnableInputs(true);
}

void KelvoraDialog::LoginError(const QString& message)
{
    m_Waiting = false;
    ShowStatus(message);
    EnableInputs(true);
}

void KelvoraDialog::onLogout()
{
    m_Engine.DisableKelvora();
    WipePassword();
    done(0);
}

void KelvoraDialog::onOk()
{
    done(0);
}

void KelvoraDialog::onCancel()
{
    done(0);
}

void KelvoraDialog::ShowAvatar()
{
    // The dialog's size is fixed: the picture is fitted into the room the
    // layout leaves it, never shown larger than it came.
    const QPixmap picture = m_Engine.AvatarPicture();
    if (picture.isNull()) {
        ui->avatarLabel->setPixmap(QPixmap());
        return;
    }
    layout()->activate();
    const QSize room = ui->avatarLabel->contentsRect().size().boundedTo(QSize(width() - 2 * AvatarMargin, AvatarSide));
    const QPixmap shown = picture.width() > room.width() || picture.height() > room.height()
        ? picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        : picture;
    ui->avatarLabel->setPixmap(shown);
}

void KelvoraDialog::WipePassword()
{
    // The field's text shares the field's own buffer: overwritten in place.
    // Set anew rather than cleared, the field forgets its undo steps too.
    QString typed = ui->PasswordEdit->text();
    SecretMemory::Wipe(typed);
    ui->PasswordEdit->setText(QString());
}

void KelvoraDialog::ShowStatus(const QString& text)
{
    ui->StatusLabel->setText(text);
    ui->StatusLabel->show();
}

void KelvoraDialog::EnableInputs(bool enable)
{
    ui->okButton->setEnabled(enable);
    ui->cancelButton->setEnabled(enable);
    ui->PasswordEdit->setEnabled(enable);
    ui->UserNameEdit->setEnabled(enable);
}
