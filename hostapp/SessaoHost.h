#pragma once
// The host's database session: opened from the settings, prepared as the suite prepares it
// (application role, language settings, company), its parameters written for the module as
// "*BDE*" rows of tervo.tervo_session. While the module runs, the session is watched: when the
// server drops it (backend terminated, server restarted), a new session is opened as soon as the
// server takes one and handed to the module again, so an open screen carries on.
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

class QTimer;

struct ConfiguracaoHost {
    QString host = QStringLiteral("127.0.0.1");
    int port = 0;
    QString database;
    QString user;
    QString passwordFile;     // the login's password, first line
    QString rolePasswordFile; // the application role's password, first line
    QString language = QStringLiteral("1");
    QString company = QStringLiteral("1");

    // From the environment (BALANCA_DB_*, BALANCA_ROLE_PASSWORD_FILE, BALANCA_LANGUAGE, BALANCA_COMPANY).
    static ConfiguracaoHost fromEnvironment();
};

class SessaoHost : public QObject {
    Q_OBJECT
public:
    explicit SessaoHost(ConfiguracaoHost configuracao, QObject *parent = nullptr);
    ~SessaoHost() override;

    // Opens and prepares a new session and writes the hand-over rows; false with the reason.
    bool abre(QString *erro);
    QSqlDatabase &conexao() { return m_db; }
    // True while the session answers (reads what the server sent, without a round trip).
    bool viva();

    // Watches the session every intervalMs; after a loss, reopens it (retrying at each tick) and
    // calls entrega with the new session, which hands it to the module (DBSync).
    void vigia(std::function<void(QSqlDatabase &)> entrega, int intervalMs = 1000);
    // One watch step (the timer's): true when a new session was handed over.
    bool verifica();

signals:
    void sessaoPerdida();
    void sessaoRetomada();

private:
    bool prepara(QString *erro);
    void liberaAnterior();

    ConfiguracaoHost m_config;
    QSqlDatabase m_db;
    QString m_nome;
    QStringList m_anteriores; // lost sessions the module may still hold
    int m_geracao = 0;
    bool m_perdida = false;
    QTimer *m_timer = nullptr;
    std::function<void(QSqlDatabase &)> m_entrega;
};
