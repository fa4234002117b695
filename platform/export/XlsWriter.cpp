// The legacy workbook: a BIFF8 record stream ("Workbook") in a compound document. Written from
// the record layouts of the format; only what a one-sheet table needs: fonts, number formats,
// cell formats, the shared string table, number and string cells.
#include "ExcelTable.h"

#include <QHash>
#include <QObject>

#include <cstring>

namespace excel {

namespace {

// The most data one BIFF8 record may hold, its 4-byte header not counted.
constexpr int kMaxRecordData = 8224;
constexpr quint32 kFreeSect = 0xFFFFFFFF;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFatSect = 0xFFFFFFFD;
constexpr quint32 kDifSect = 0xFFFFFFFC;
constexpr quint32 kNoStream = 0xFFFFFFFF;

// A growing buffer that writes numbers low byte first: u16(0x0809) appends 09 08. Higher bits than
// the width are dropped without notice.
class Bytes {
public:
    QByteArray data;
    void u8(int v) { data.append(char(v & 0xFF)); }
    void u16(int v) { u8(v); u8(v >> 8); }
    void u32(quint32 v) { u16(int(v & 0xFFFF)); u16(int(v >> 16)); }
    void f64(double v)
    {
        char b[8];
        std::memcpy(b, &v, 8); // little-endian machines only, as everything this module runs on
        data.append(b, 8);
    }
    // Writes UTF-16 code units, the same units QString::size() counts, so that size can serve as
    // the length field before the text.
    void utf16(const QString &s)
    {
        for (QChar c : s)
            u16(c.unicode());
    }
    // Overwrites four bytes that must already be in the buffer; it does not extend it.
    void patch32(qsizetype at, quint32 v)
    {
        for (int i = 0; i < 4; ++i)
            data[at + i] = char((v >> (8 * i)) & 0xFF);
    }
    int size() const { return int(data.size()); }
};

// A 4-byte header, type and body length, then the body in one piece. Splitting long data is left
// to the caller, as sst() does.
void record(Bytes &out, int type, const Bytes &body)
{
    out.u16(type);
    out.u16(body.size());
    out.data.append(body.data);
}

void bof(Bytes &out, int kind)
{
    Bytes b;
    b.u16(0x0600);
    b.u16(kind);
    b.u16(0x0DBB);
    b.u16(0x07CC);
    b.u32(0);
    b.u32(6);
    record(out, 0x0809, b);
}

void eof(Bytes &out) { record(out, 0x000A, Bytes()); }

void font(Bytes &out, bool bold)
{
    Bytes b;
    b.u16(200); // 10 points in twips
    b.u16(0);
    b.u16(0x7FFF);
    b.u16(bold ? 700 : 400);
    b.u16(0);
    b.u8(0);
    b.u8(0);
    b.u8(0);
    b.u8(0);
    const QString name = QStringLiteral("Arial");
    b.u8(int(name.size()));
    // Marks the characters that follow as two bytes each, matching utf16(). The other strings in
    // this stream carry the same byte.
    b.u8(1);
    b.utf16(name);
    record(out, 0x0031, b);
}

// A format has no number of its own in the record: cells refer to it by its position among the XF
// records, so the order of the calls in xlsBytes() matters.
void xf(Bytes &out, int fontIndex, int formatIndex, bool style)
{
    Bytes b;
    b.u16(fontIndex);
    b.u16(formatIndex);
    b.u16(style ? 0xFFF5 : 0x0001);
    b.u8(0x20); // bottom aligned
    b.u8(0);
    b.u8(0);
    b.u8(style ? 0 : 0xF8);
    b.u32(0);
    b.u32(0);
    b.u16(0x20C0);
    record(out, 0x00E0, b);
}

// The shared string table, split into CONTINUE records as the format requires; a string split
// between records repeats its option byte at the start of the continuation. Also returns where
// every eighth string starts, for the EXTSST index.
struct SstBucket {
    // Counted from the start of the buffer given to sst(), which must therefore hold the stream
    // from its first byte. recordOffset counts from the start of the string's own record, header
    // included.
    int streamPos;
    int recordOffset;
};

void sst(Bytes &out, const QStringList &strings, int totalRefs, QList<SstBucket> &buckets)
{
    Bytes rec;
    // The first count is of cells that refer to a string, the second of distinct strings.
    rec.u32(quint32(totalRefs));
    rec.u32(quint32(strings.size()));
    int recordType = 0x00FC;
    auto flush = [&] {
        record(out, recordType, rec);
        rec = Bytes();
        recordType = 0x003C;
    };
    for (int i = 0; i < strings.size(); ++i) {
        const QString &s = strings.at(i);
        // The length and option byte, 3 bytes, must stay together with at least one character. At
        // 8219 bytes there is just room for that: 3 for the head and 2 for the character.
        if (kMaxRecordData - rec.size() < 3 + 2)
            flush();
        // Taken after the possible flush, since that changes both numbers. The 4 is the header of
        // the pending record, which is not in out yet: the first string, behind the two counts,
        // has the record offset 12.
        if (i % 8 == 0)
            buckets << SstBucket{out.size() + 4 + rec.size(), 4 + rec.size()};
        rec.u16(int(s.size()));
        rec.u8(1);
        qsizetype pos = 0;
        while (pos < s.size()) {
            // Whole characters only; an odd byte left over stays unused. After a flush and the
            // repeated option byte there is room for (8224 - 1) / 2 = 4111 characters, so the loop
            // always advances.
            const qsizetype room = (kMaxRecordData - rec.size()) / 2;
            if (room == 0) {
                flush();
                rec.u8(1);
                continue;
            }
            const qsizetype n = std::min(room, s.size() - pos);
            rec.utf16(s.mid(pos, n));
            pos += n;
        }
    }
    flush();
}

// Lays the file out as header, stream, directory, FAT and DIFAT, in sectors of 512 bytes. Sector
// numbers count from 0 after the header, so sector n starts at byte 512 * (n + 1).
QByteArray compoundDocument(QByteArray stream)
{
    // Streams under 4096 bytes would belong in the mini stream; padding keeps one plain layout.
    if (stream.size() < 4096)
        stream.append(QByteArray(4096 - stream.size(), '\0'));
    // Taken between the two paddings: a stream of 3000 bytes is recorded as 4096, one of 5000 as
    // 5000 although it fills 10 sectors.
    const quint32 streamSize = quint32(stream.size());
    if (stream.size() % 512)
        stream.append(QByteArray(512 - stream.size() % 512, '\0'));
    const quint32 streamSectors = quint32(stream.size() / 512);
    const quint32 dirSector = streamSectors;

    // The FAT needs entries for its own sectors too, so the counts are repeated until they settle.
    // With 127 stream sectors, one FAT sector makes 129 in total, more than its 128 entries; the
    // second round has 130 with two and stops. DIFAT sectors are needed once the FAT exceeds the
    // 109 places in the header.
    quint32 fatSectors = 1, difatSectors = 0;
    for (;;) {
        const quint32 total = streamSectors + 1 + fatSectors + difatSectors;
        const quint32 needFat = (total + 127) / 128;
        const quint32 needDifat = needFat > 109 ? (needFat - 109 + 126) / 127 : 0;
        if (needFat == fatSectors && needDifat == difatSectors)
            break;
        fatSectors = needFat;
        difatSectors = needDifat;
    }
    const quint32 firstFat = dirSector + 1;
    const quint32 firstDifat = firstFat + fatSectors;

    // One entry per sector in file order, so these loops must follow the order in which the parts
    // are appended at the end. The stream is contiguous: each entry names the next sector and the
    // last ends the chain.
    Bytes fat;
    for (quint32 s = 0; s < streamSectors; ++s)
        fat.u32(s + 1 == streamSectors ? kEndOfChain : s + 1);
    fat.u32(kEndOfChain);
    for (quint32 s = 0; s < fatSectors; ++s)
        fat.u32(kFatSect);
    for (quint32 s = 0; s < difatSectors; ++s)
        fat.u32(kDifSect);
    // Fills the last FAT sector, whose spare entries stand for sectors the file does not have.
    while (fat.size() < int(fatSectors * 512))
        fat.u32(kFreeSect);

    Bytes header;
    header.data.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header.data.append(QByteArray(16, '\0'));
    header.u16(0x003E);
    header.u16(0x0003);
    header.u16(0xFFFE);
    // The sector size as a power of two: 2^9 = 512.
    header.u16(9);
    header.u16(6);
    header.data.append(QByteArray(6, '\0'));
    header.u32(0);
    header.u32(fatSectors);
    header.u32(dirSector);
    header.u32(0);
    // The size below which a stream belongs in the mini stream; the padding above relies on this
    // value.
    header.u32(4096);
    header.u32(kEndOfChain);
    header.u32(0);
    header.u32(difatSectors ? firstDifat : kEndOfChain);
    header.u32(difatSectors);
    for (quint32 i = 0; i < 109; ++i)
        header.u32(i < fatSectors ? firstFat + i : kFreeSect);

    Bytes difat;
    // Each sector holds 127 FAT sector numbers and a link to the next, 512 bytes together. The
    // numbering goes on at 109, where the header stops.
    for (quint32 d = 0; d < difatSectors; ++d) {
        for (quint32 i = 0; i < 127; ++i) {
            const quint32 fatIndex = 109 + d * 127 + i;
            difat.u32(fatIndex < fatSectors ? firstFat + fatIndex : kFreeSect);
        }
        difat.u32(d + 1 < difatSectors ? firstDifat + d + 1 : kEndOfChain);
    }

    // Writes exactly 128 bytes, so the four entries below fill one sector. The name length is in
    // bytes with the closing zero: "Workbook" gives (8 + 1) * 2 = 18.
    auto entry = [](Bytes &dir, const QString &name, int type, quint32 child, quint32 start, quint32 size) {
        const int at = dir.size();
        dir.utf16(name);
        while (dir.size() < at + 64)
            dir.u8(0);
        dir.u16(name.isEmpty() ? 0 : int(name.size() + 1) * 2);
        dir.u8(type);
        dir.u8(1); // black
        dir.u32(kNoStream);
        dir.u32(kNoStream);
        dir.u32(child);
        dir.data.append(QByteArray(16 + 4 + 8 + 8, '\0'));
        dir.u32(start);
        dir.u32(size);
        dir.u32(0);
    };
    Bytes dir;
    // The child is the index of the next entry, "Workbook", whose data starts at sector 0.
    entry(dir, QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0);
    entry(dir, QStringLiteral("Workbook"), 2, kNoStream, 0, streamSize);
    entry(dir, QString(), 0, kNoStream, 0, 0);
    entry(dir, QString(), 0, kNoStream, 0, 0);

    QByteArray file;
    file.reserve(512 + stream.size() + 512 + fat.size() + difat.size());
    file.append(header.data);
    file.append(stream);
    file.append(dir.data);
    file.append(fat.data);
    file.append(difat.data);
    return file;
}

} // namespace

QByteArray xlsBytes(const Table &table)
{
    // The caption takes one row, so 65535 records still fit.
    if (table.rowCount + 1 > 65536 || table.columns.size() > 256)
        throw ExportError(QObject::tr("A lista tem mais linhas ou colunas do que o formato XLS aceita "
                                      "(65.536 linhas, 256 colunas). Exporte em XLSX."));

    // Cell formats: 15 style records every workbook carries, the default cell format (15), the
    // bold captions (16), then one per column that needs a number format of its own.
    QStringList customFormats;
    QList<int> columnXf;
    const int firstColumnXf = 17;
    for (const Column &c : table.columns) {
        QString num;
        switch (c.kind) {
        case CellKind::Date: num = QStringLiteral("dd/mm/yyyy"); break;
        case CellKind::DateTime: num = QStringLiteral("dd/mm/yyyy hh:mm:ss"); break;
        case CellKind::Number: if (c.decimals >= 0) num = numberFormatOf(c); break;
        case CellKind::Text: break;
        }
        if (num.isEmpty()) {
            columnXf << 15;
            continue;
        }
        // Columns with the same format share one XF. Text, Date, Date gives 15, 17, 17.
        int index = int(customFormats.indexOf(num));
        if (index < 0) {
            index = int(customFormats.size());
            customFormats << num;
        }
        columnXf << firstColumnXf + index;
    }

    // Strings first, so the shared table can precede the sheet.
    QStringList strings;
    QHash<QString, int> stringIndex;
    int stringRefs = 0;
    // Counts each use but stores a text once: the captions A, B, A get the indexes 0, 1, 0, with
    // three references to two strings.
    auto stringOf = [&](const QString &s) {
        ++stringRefs;
        auto it = stringIndex.constFind(s);
        if (it != stringIndex.constEnd())
            return it.value();
        const int i = int(strings.size());
        strings << s;
        stringIndex.insert(s, i);
        return i;
    };

    Bytes cells;
    auto labelSst = [&](int row, int col, int xfIndex, int sstIndex) {
        cells.u16(0x00FD);
        // The body length: three 2-byte fields and a 4-byte string index. These frequent records
        // are written directly, without a body buffer.
        cells.u16(10);
        cells.u16(row);
        cells.u16(col);
        cells.u16(xfIndex);
        cells.u32(quint32(sstIndex));
    };
    for (int col = 0; col < table.columns.size(); ++col)
        labelSst(0, col, 16, stringOf(table.columns.at(col).caption));
    for (int row = 0; row < table.rowCount; ++row) {
        for (int col = 0; col < table.columns.size(); ++col) {
            const QVariant v = table.value(row, col);
            // An empty cell gets no record at all, and the same goes for an empty text below.
            if (!v.isValid() || v.isNull())
                continue;
            double number = 0;
            switch (table.columns.at(col).kind) {
            case CellKind::Text: {
                const QString text = v.toString().left(32767); // a cell holds no more
                if (!text.isEmpty())
                    labelSst(row + 1, col, 15, stringOf(text));
                continue;
            }
            case CellKind::Number: number = v.toDouble(); break;
            case CellKind::Date:
            case CellKind::DateTime:
                // A plain date is taken at midnight, so its serial number has no fraction.
                number = serialOf(v.metaType().id() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime());
                break;
            }
            cells.u16(0x0203);
            // Three 2-byte fields and the 8-byte double.
            cells.u16(14);
            cells.u16(row + 1);
            cells.u16(col);
            cells.u16(columnXf.at(col));
            cells.f64(number);
        }
    }

    Bytes out;
    bof(out, 0x0005);
    { Bytes b; b.u16(1200); record(out, 0x0042, b); } // CODEPAGE: UTF-16
    {
        Bytes b; // WINDOW1
        b.u16(0); b.u16(0); b.u16(0x4000); b.u16(0x2000); b.u16(0x38); b.u16(0); b.u16(0); b.u16(1); b.u16(0x258);
        record(out, 0x003D, b);
    }
    { Bytes b; b.u16(0); record(out, 0x0022, b); } // DATEMODE: 1900
    for (int i = 0; i < 4; ++i)
        font(out, false);
    font(out, true); // index 5: the fourth index is never used
    for (int i = 0; i < customFormats.size(); ++i) {
        Bytes b;
        // The XF loop below uses the same 164 + i, so both must run over customFormats in the same
        // order.
        b.u16(164 + i);
        b.u16(int(customFormats.at(i).size()));
        b.u8(1);
        b.utf16(customFormats.at(i));
        record(out, 0x041E, b);
    }
    // Fifteen style records, then 15 and 16, so the first column format lands on firstColumnXf.
    for (int i = 0; i < 15; ++i)
        xf(out, 0, 0, true);
    xf(out, 0, 0, false);
    xf(out, 5, 0, false);
    for (int i = 0; i < customFormats.size(); ++i)
        xf(out, 0, 164 + i, false);
    { Bytes b; b.u16(0x8000); b.u8(0); b.u8(0xFF); record(out, 0x0293, b); } // STYLE "Normal"
    qsizetype sheetPosAt = 0;
    {
        Bytes b; // BOUNDSHEET, its position patched below
        b.u32(0);
        b.u8(0);
        b.u8(0);
        b.u8(int(table.sheetName.size()));
        b.u8(1);
        b.utf16(table.sheetName);
        // The position is the first field of the body, right after the 4-byte record header. It is
        // filled in once the globals are complete.
        sheetPosAt = out.size() + 4;
        record(out, 0x0085, b);
    }
    QList<SstBucket> buckets;
    sst(out, strings, stringRefs, buckets);
    {
        Bytes b; // EXTSST
        b.u16(8);
        for (const SstBucket &bk : buckets) {
            b.u32(quint32(bk.streamPos));
            b.u16(bk.recordOffset);
            b.u16(0);
        }
        record(out, 0x00FF, b);
    }
    eof(out);

    // Must stand directly before the sheet's BOF, whose offset in the stream this is.
    out.patch32(sheetPosAt, quint32(out.size()));
    bof(out, 0x0010);
    for (int col = 0; col < table.columns.size(); ++col) {
        Bytes b; // COLINFO: a width that shows the caption
        b.u16(col);
        b.u16(col);
        // The unit is 1/256 of a character: a caption of 20 characters gives 22 * 256 = 5632, a
        // short one the minimum of 2560.
        b.u16(std::max<int>(10, int(table.columns.at(col).caption.size()) + 2) * 256);
        b.u16(15);
        b.u16(0);
        b.u16(0);
        record(out, 0x007D, b);
    }
    {
        Bytes b; // DIMENSIONS
        b.u32(0);
        // One past the last row, caption included; the column count below is likewise one past the
        // last column.
        b.u32(quint32(table.rowCount + 1));
        b.u16(0);
        b.u16(int(table.columns.size()));
        b.u16(0);
        record(out, 0x0200, b);
    }
    // The cells were built before the globals because collecting them fills the string table;
    // their place in the stream is here.
    out.data.append(cells.data);
    {
        Bytes b; // WINDOW2
        b.u16(0x06B6); b.u16(0); b.u16(0); b.u16(0x40); b.u16(0); b.u16(0); b.u16(0); b.u32(0);
        record(out, 0x023E, b);
    }
    eof(out);
    return compoundDocument(out.data);
}

} // namespace excel
