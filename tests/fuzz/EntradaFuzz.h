#pragma once
// Reads a fuzz input from its front: the first bytes choose the parser's settings, the rest is
// cut into chunks, each preceded by its length (one byte; 255 means two more bytes of length;
// 254 means a repeat count byte and a chunk repeated, so small inputs reach huge chunks).
// Running out of input gives zeros and empty chunks.
#include <QByteArray>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>

class EntradaFuzz {
public:
    EntradaFuzz(const uint8_t *dados, size_t tamanho) : m_dados(dados), m_tamanho(tamanho) {}

    bool vazia() const { return m_pos >= m_tamanho; }

    quint8 byte() { return vazia() ? 0 : m_dados[m_pos++]; }
    bool bit(quint8 b, int n) const { return (b >> n) & 1; }
    qint16 int16()
    {
        const quint16 lo = byte();
        return qint16(quint16(lo | (quint16(byte()) << 8)));
    }
    qint32 int32()
    {
        quint32 v = 0;
        for (int i = 0; i < 4; ++i)
            v |= quint32(byte()) << (8 * i);
        return qint32(v);
    }
    // Small values are what indicators use; the wide form reaches the edges of the type.
    qint16 posicao16(bool larga) { return larga ? int16() : qint16(qint8(byte())); }
    qint32 posicao32(bool larga) { return larga ? int32() : qint32(qint8(byte())); }

    QByteArray pedaco()
    {
        if (!vazia() && m_dados[m_pos] == 254) {
            ++m_pos;
            const qsizetype vezes = (qsizetype(byte()) + 1) * 64;
            const QByteArray p = pedacoSimples();
            return p.repeated(qMin(vezes, p.isEmpty() ? 0 : (qsizetype(1) << 20) / p.size() + 1));
        }
        return pedacoSimples();
    }

private:
    QByteArray pedacoSimples()
    {
        size_t n = byte();
        if (n == 255)
            n = size_t(quint16(byte() | (quint16(byte()) << 8)));
        n = qMin(n, m_tamanho - qMin(m_pos, m_tamanho));
        QByteArray r(reinterpret_cast<const char *>(m_dados + m_pos), qsizetype(n));
        m_pos += n;
        return r;
    }

    const uint8_t *m_dados;
    size_t m_tamanho;
    size_t m_pos = 0;
};
