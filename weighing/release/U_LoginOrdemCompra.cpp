#include "U_LoginOrdemCompra.h"

#include "framework/U_TERVO.h"
#include "platform/db/Database.h"
#include "platform/db/Dialect.h"
#include "platform/db/LibpqHandles.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageService.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSqlQuery>
#include <QTimer>
#include <QToolButton>
#include <libpq-fe.h>

namespace {

// Where the module's own session is: the authorising login goes to the same server and database.
struct Destino {
    QString host, porta, banco;
};

Destino destinoPrincipal()
{
    Destino d;
    const QSqlDatabase principal = db::Database::byName(QStringLiteral("Data_Base")).connection();
    if (PGconn *c = db::pgConnection(principal)) {
        d.host = QString::fromLocal8Bit(PQhost(c));
        d.porta = QString::fromLatin1(PQport(c));
        d.banco = QString::fromUtf8(PQdb(c));
        return d;
    }
    d.host = principal.hostName();
    d.porta = principal.port() > 0 ? QString::number(principal.port()) : QString();
    d.banco = principal.databaseName();
    return d;
}

} // namespace

TF_LoginOrdemCompra::TF_LoginOrdemCompra(QWidget *parent) : TCF_Login(parent)
{
    setObjectName(QStringLiteral("F_LoginOrdemCompra"));
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Ok1 = PopupMenu1->addAction(QString());
    Ok1->setObjectName(QStringLiteral("Ok1"));
    Ok1->setShortcut(QKeySequence(Qt::Key_Return));
    Cancel1 = PopupMenu1->addAction(QString());
    Cancel1->setObjectName(QStringLiteral("Cancel1"));
    Cancel1->setShortcut(QKeySequence(Qt::Key_Escape));
    Edit1->clear();
    Edit2->clear();

    connect(B_Ok, &QToolButton::clicked, this, [this] { ui::guarded([this] { B_OkClick(); }); });
    connect(Ok1, &QAction::triggered, this, [this] { ui::guarded([this] { B_OkClick(); }); });
    connect(B_Cancel, &QToolButton::clicked, this, [this] { ui::guarded([this] { B_CancelClick(); }); });
    connect(Cancel1, &QAction::triggered, this, [this] { ui::guarded([this] { B_CancelClick(); }); });
    retranslateUi();
}

TF_LoginOrdemCompra::~TF_LoginOrdemCompra()
{
    Database_Login->close();
}

void TF_LoginOrdemCompra::retranslateUi()
{
    setWindowTitle(tr("Login"));
    Ok1->setText(tr("&Ok"));
    Cancel1->setText(tr("&Cancel"));
}

void TF_LoginOrdemCompra::changeEvent(QEvent *event)
{
    TCF_Login::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void TF_LoginOrdemCompra::showEvent(QShowEvent *event)
{
    TCF_Login::showEvent(event);
    QTimer::singleShot(0, this, [this] { ui::guarded([this] { FormActivate(); }); });
}

void TF_LoginOrdemCompra::FormActivate()
{
    // Authorising as himself, the operator only types his password.
    Edit1->setText(UsuarioAtual());
    Edit2->setFocus();
}

void TF_LoginOrdemCompra::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Ok1->trigger();
        return;
    case Qt::Key_Escape:
        Cancel1->trigger();
        return;
    default:
        TCF_Login::keyPressEvent(event);
    }
}

void TF_LoginOrdemCompra::contextMenuEvent(QContextMenuEvent *event)
{
    PopupMenu1->exec(event->globalPos());
}

bool TF_LoginOrdemCompra::conecta(const QString &usuario, const QString &senha)
{
    const Destino d = destinoPrincipal();
    Database_Login->setParams({QStringLiteral("HOST=") + d.host, QStringLiteral("PORT=") + d.porta,
                               QStringLiteral("DATABASE NAME=") + d.banco, QStringLiteral("USER NAME=") + usuario,
                               QStringLiteral("PASSWORD=") + senha});
    bool ok = false;
    try {
        Database_Login->open();
        ok = Database_Login->connected();
    } catch (...) {
        // Wrong credentials, a locked login or an unreachable server: one answer for all.
    }
    Database_Login->setParams({}); // the password is not kept
    return ok;
}

void TF_LoginOrdemCompra::B_OkClick()
{
    Database_Login->close();
    Database_Login->setParams({});
    // PostgreSQL keeps unquoted login names in lower case, so the name is folded (the suite's
    // names are typed in any case). The password goes as typed; the suite's older passwords were
    // kept in lower case whatever was typed, so those still match typed in capitals.
    const QString usuario = Edit1->text().trimmed().toLower();
    const QString senha = Edit2->text();
    // Without a password libpq would take the workstation's saved one (PGPASSWORD, a password
    // file): whoever sits there would authorise as that login.
    const bool completo = !usuario.isEmpty() && !senha.isEmpty();
    bool ok = completo && conecta(usuario, senha);
    if (!ok && completo && senha.toLower() != senha)
        ok = conecta(usuario, senha.toLower());
    if (!ok) {
        conectou = false;
        current_user.clear();
        ui::showMessage(tr("Senha e usuário não combinam !"), ui::MessageType::Error, ui::Buttons::Ok);
        Edit2->setFocus();
        return;
    }
    conectou = true;
    {
        QSqlQuery q(Database_Login->connection());
        if (q.exec(QStringLiteral("select %1").arg(db::dialect::sessionUser)) && q.next())
            current_user = q.value(0).toString();
    }
    db::TempQuery q;
    q->setSql({QStringLiteral("SELECT user_id id FROM %1 all_users").arg(db::dialect::allUsers),
               QStringLiteral("WHERE  username = :usuario")});
    q->paramByName(QStringLiteral("usuario")).setAsString(current_user);
    q->open();
    codigo_user = q->isEmpty() ? 0 : q->fieldByName(QStringLiteral("id")).asInteger();
    accept();
}

void TF_LoginOrdemCompra::B_CancelClick()
{
    Database_Login->close();
    reject();
}
