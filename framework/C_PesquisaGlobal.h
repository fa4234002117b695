#pragma once
// Search dialog on a statement the caller writes with the parameter WordSearch: the text typed is
// matched by contents, start or end through that parameter; the chosen row's values are kept.
#include "C_PesquisaGlobalBase.h"

#include <QVariant>
#include <QVariantList>

class QLabel;
class QPushButton;

class TF_PesquisaGlobal : public TF_PesquisaGlobalBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QRadioButton *RadioButton1 = nullptr; // contents
    QRadioButton *RadioButton2 = nullptr; // starts with
    QRadioButton *RadioButton3 = nullptr; // ends with
    QLineEdit *Word_Search = nullptr;
    QPushButton *B_Pesquisa = nullptr;

    int ResultField = 1;      // 1-based column returned by Open
    bool WordSearch = false;  // offer the search panel
    QVariantList Results;     // every column of the last accepted row

    // Set Query's statement (with :WordSearch), ResultField and WordSearch first. The value of
    // column ResultField of the chosen row, or null when cancelled (Results then stay as they were).
    QVariant Open();
    // Column index (1-based) of the last accepted row.
    QVariant GetResults(int index) const;

    void B_PesquisaClick();
    void Pesquisa() override { B_PesquisaClick(); }
    QAbstractButton *BotaoPesquisa() const override;

    // Orders by the column, rewriting the whole statement; clicks on one title alternate between
    // ascending and descending.
    void OrdenaPorColuna(const QString &field);

protected:
    void showEvent(QShowEvent *event) override;
    void retranslateUi() override;
    void CliqueTitulo(const QString &field) override { OrdenaPorColuna(field); }

private:
    void FormShow();
    void AtribuiParametro();
};

extern TF_PesquisaGlobal *F_PesquisaGlobal;
