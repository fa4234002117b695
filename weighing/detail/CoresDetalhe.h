#pragma once
// Colours and formats the units of the gate screen share (the platform's system colours).
#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace detalhe {

inline const QColor clWindow{Qt::white};
inline const QColor clBtnFace{240, 240, 240};
inline const QColor clMenu{240, 240, 240};
inline const QColor clActiveCaption{153, 180, 209};
inline const QColor clNavy{0, 0, 128};
inline const QColor clRed{Qt::red};

// Expected load and load divergence in the tare panel.
inline const QString formatoCarga = QStringLiteral("###,###,##0.0");

inline void corFundo(QWidget *w, const QColor &cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    p.setColor(QPalette::Window, cor);
    w->setPalette(p);
}

inline void corTexto(QWidget *w, const QColor &cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, cor);
    w->setPalette(p);
}

} // namespace detalhe
