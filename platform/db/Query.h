#pragma once
// A dataset over one SQL statement: SQL held as lines, named parameters, every row held in memory
// with the values as read and as changed, a cursor, Browse/Edit/Insert states, cached updates
// written through an UpdateSql, and the dataset events the screens hang their rules on.
//
// Event order (the screens rely on it):
//   open:   beforeOpen, afterOpen, afterScroll (when not empty)
//   insert: beforeInsert, beforeScroll, onNewRecord, afterInsert, afterScroll
//   edit:   beforeEdit, afterEdit
//   post:   updateRecordRequested (bound controls write their text), beforePost (may throw to
//           refuse: the record stays in its state with the user's values), afterPost (old and new
//           values still visible, before any cached update is applied)
//   cancel: beforeCancel, afterCancel (afterScroll when an insert was dropped)
//   delete: beforeDelete, beforeScroll, afterDelete, afterScroll
//   moves:  beforeScroll, afterScroll (a pending edit is posted first)
#include "Database.h"
#include "Field.h"
#include "Param.h"
#include "UpdateSql.h"

#include <QBitArray>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace db {

class Database;

enum class DataSetState { Inactive, Browse, Edit, Insert };
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;
};

class Query : public QObject {
    Q_OBJECT
public:
    using Event = std::function<void(Query &)>;

    explicit Query(QObject *parent = nullptr);
    ~Query() override;

    // Statement
    const QString &databaseName() const { return m_databaseName; }
    void setDatabaseName(const QString &name);
    Database &database() const;
    const QStringList &sql() const { return m_sql; }
    void setSql(const QStringList &lines);
    void setSql(const QString &text) { setSql(text.split(u'\n')); }
    void addSql(const QString &line);
    void clearSql() { setSql(QStringList()); }
    QString sqlText() const { return m_sql.join(u'\n'); }

    ParamList &params() { return m_params; }
    Param &paramByName(const QString &name) { return m_params.byName(name); }

    // A prepared read runs as a statement the session keeps prepared (parsed and planned once a
    // session) whenever no transaction is open: for reads that repeat. A new text unprepares it.
    void prepare();
    void unprepare() { m_prepared = false; }
    bool prepared() const { return m_prepared; }

    void open();
    void close();
    bool active() const { return m_state != DataSetState::Inactive; }
    void setActive(bool on) { on ? open() : close(); }
    int execSql(); // statement without a result set; rows affected
    // The statement with its parameters' values written in, as open() and execSql() send it
    // (for Database::runBatch).
    QString statementText() const;
    // The same statement to run prepared: its text with $1, $2, ... and its values apart. A text
    // or NULL value takes its type from where its parameter first stands, which must say one
    // (":X IS NULL" does not): for statements that run often.
    Database::Statement preparedStatement() const;
    // execSql() for a write nobody reads the answer of: kept for the commit of the module's own
    // transaction (Database::runAtCommit).
    void execAtCommit();
    // The write of the current row being posted may travel with the commit of the module's own
    // transaction (Database::runChangeAtCommit): the caller made its outcome certain, a new row
    // that is inserted or fails, or a row it locked in this transaction as it was read, which the
    // change then touches exactly. For this post only: editing, inserting, cancelling or closing
    // forgets it.
    void changeCurrentRowAtCommit() { m_changeAtCommit = m_rows.empty() ? nullptr : m_rows[m_cursor].get(); }
    int rowsAffected() const { return m_rowsAffected; }

    // Cursor (records are numbered from 1)
    int recordCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    int recNo() const { return m_rows.empty() ? 0 : m_cursor + 1; }
    void setRecNo(int recNo);
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    void first();
    void last();
    void next() { moveBy(1); }
    void prior() { moveBy(-1); }
    int moveBy(int distance);
    // fields: names separated by ';'; values: one value or a list, one per field.
    bool locate(const QString &fields, const QVariant &values, LocateOptions options = {});

    // Fields
    const QList<Field *> &fields() const { return m_fieldPtrs; }
    int fieldCount() const { return int(m_fieldPtrs.size()); }
    Field &field(int i) const { return *m_fieldPtrs.at(i); }
    Field &fieldByName(const QString &name) const; // throws DbError
    Field *findField(const QString &name) const;
    QVariant value(const QString &name) const { return fieldByName(name).value(); }

    // Editing
    DataSetState state() const { return m_state; }
    bool editing() const { return m_state == DataSetState::Edit || m_state == DataSetState::Insert; }
    void insert();
    void append();
    void edit();
    void post();
    void cancel();
    void deleteRecord();
    void checkBrowseMode(); // posts a changed edit, cancels an untouched one
    bool modified() const { return editing() && m_bufferModified; }
    // Bound controls call this before writing, so their writes land in an edit.
    void ensureEditing() { if (!editing()) edit(); }
    // A bound control whose text its field refused while updateRecordRequested ran hands the
    // error here (a slot must not throw): post or checkBrowseMode then fails with it instead of
    // saving the record without the operator's text.
    void refuseRecordUpdate(std::exception_ptr error) { if (!m_recordUpdateError) m_recordUpdateError = error; }

    // Cached updates
    bool cachedUpdates() const { return m_cachedUpdates; }
    void setCachedUpdates(bool on);
    UpdateSql *updateObject() const { return m_updateObject; }
    void setUpdateObject(UpdateSql *u) { m_updateObject = u; }
    bool updatesPending() const;
    UpdateStatus updateStatus() const; // of the current record
    void applyUpdates();   // runs the statements; the cache stays until commitUpdates
    // The applied changes become the values as read, together with what the statements'
    // RETURNING clauses gave for fields of the same name (a row version, say).
    void commitUpdates();
    void cancelUpdates();  // every cached change undone

    // Row access for views (row from 0; the edit buffer for the record being edited)
    QVariant valueAt(int row, int column) const;
    QString displayTextAt(int row, int column) const;
    int currentRow() const { return m_rows.empty() ? -1 : m_cursor; }

    // Events
    Event beforeOpen, afterOpen, beforeClose, afterClose;
    Event beforeInsert, afterInsert, onNewRecord, beforeEdit, afterEdit;
    Event beforePost, afterPost, beforeCancel, afterCancel;
    Event beforeDelete, afterDelete, beforeScroll, afterScroll;

signals:
    void updateRecordRequested();
    void stateChanged();
    void dataReset();             // opened, closed, reloaded or cache cancelled
    void currentChanged(int row); // cursor moved
    void rowChanged(int row);     // values of one row changed
    void rowAboutToBeInserted(int row); // sent before the row exists, for item models
    void rowInserted(int row);
    void rowAboutToBeRemoved(int row);  // sent while the row is still there
    void rowRemoved(int row);

private:
    friend class Field;
    struct Row {
        QList<QVariant> original;
        QList<QVariant> current;
        UpdateStatus status = UpdateStatus::Unmodified;
        quint64 changeSeq = 0;
        QBitArray blobModified;
        int deletedAt = -1;
        // Values a write statement's RETURNING gave, field index and value: they become the
        // row's values once the transaction that wrote them is committed (commitUpdates).
        QList<std::pair<int, QVariant>> returned;
    };

    QString boundSql(const QString &text, const std::function<bool(const QString &, QVariant &)> &valueOf) const;
    void fire(const Event &e) { if (e) e(*this); }
    void requestRecordUpdate();
    void checkActive() const;
    void setState(DataSetState s);
    void requireEditing() const;
    const QList<QVariant> &currentValues() const;
    void setFieldValue(int index, const QVariant &v);
    void insertAt(int row);
    void applyRow(UpdateKind kind, Row &row, const QList<QVariant> &newValues);
    void keepAnswer(const QString &text, Row &row, int affected, const QList<std::pair<QString, QVariant>> &firstRow);
    void moveTo(int row);

    QString m_databaseName = QStringLiteral("Data_Base");
    Database *m_registeredWith = nullptr;
    QStringList m_sql;
    ParamList m_params;
    bool m_prepared = false;
    int m_rowsAffected = 0;

    DataSetState m_state = DataSetState::Inactive;
    std::vector<std::unique_ptr<Field>> m_fields;
    QList<Field *> m_fieldPtrs;
    std::vector<std::unique_ptr<Row>> m_rows;
    std::vector<std::unique_ptr<Row>> m_deleted;
    int m_cursor = 0;
    bool m_eof = true;
    bool m_bof = true;

    QList<QVariant> m_buffer;
    QBitArray m_bufferBlobModified;
    bool m_bufferModified = false;
    std::exception_ptr m_recordUpdateError;

    bool m_cachedUpdates = false;
    const Row *m_changeAtCommit = nullptr; // the row whose change may go with the commit
    QHash<QString, Field *> m_fieldIndex;   // by case-folded name
    UpdateSql *m_updateObject = nullptr;
    quint64 m_changeSeq = 0;
};

} // namespace db
