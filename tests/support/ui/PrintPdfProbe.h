/*
 * Reads a PDF file whole, collects every MediaBox rectangle by pattern, and cuts out each stream
 * lying between "stream" and "endstream". Each stream is inflated where it is zlib data and kept
 * as read otherwise. Read fills the probe; PageSizesMm and StrokedSegments only convert what it
 * stored. StrokedSegments runs a small interpreter over each stream's tokens, keeping a transform
 * stack and the current path, and emits a path's lines when a stroking operator ends it.
 */
#pragma once
// Reads back what a PDF written by the PDF printer holds: the page sizes (MediaBox) and
// the lengths of the straight stroked segments drawn on its pages, in millimetres on
// paper. Enough of PDF for Qt's own output: Flate-compressed content streams with
// q/Q/cm transforms and m/l/h/re path operators.

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QTransform>
#include <QtEndian>
#include <cmath>
#include <vector>

namespace tessaro::testing {

struct PdfSegment {
    double x1, y1, x2, y2;  // page coordinates in points (1/72 inch)
    // A segment from (0,0) to (72,0) is 72 points long, so 72 × 25.4 / 72 = 25.4 mm.
    double LengthMm() const { return std::hypot(x2 - x1, y2 - y1) * 25.4 / 72.0; }
};

struct PdfProbe {
    QByteArray raw;
    std::vector<QByteArray> streams;  // decompressed streams
    std::vector<QRectF> mediaBoxes;   // in points

    // Page sizes in millimetres (width, height).
    std::vector<QSizeF> PageSizesMm() const {
        std::vector<QSizeF> sizes;
        // An A4 MediaBox of 595.28 × 841.89 points gives about 210 × 297 mm.
        for (const QRectF& r : mediaBoxes) sizes.emplace_back(r.width() * 25.4 / 72.0, r.height() * 25.4 / 72.0);
        return sizes;
    }

    // Every straight segment of every path stroked in the content streams.
    std::vector<PdfSegment> StrokedSegments() const {
        std::vector<PdfSegment> out;
        for (const QByteArray& s : streams) Interpret(s, out);
        return out;
    }

    static PdfProbe Read(const QString& path) {
        PdfProbe probe;
        QFile file(path);
        // A file that cannot be opened yields an empty probe: no boxes, no streams and so no
        // segments.
        if (!file.open(QIODevice::ReadOnly)) return probe;
        probe.raw = file.readAll();
        file.close();
        static const QRegularExpression box(
            R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])");
        for (auto it = box.globalMatch(QString::fromLatin1(probe.raw)); it.hasNext();) {
            const auto m = it.next();
            probe.mediaBoxes.emplace_back(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                          QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        }
        qsizetype from = 0;
        while (true) {
            qsizetype start = probe.raw.indexOf("stream", from);
            if (start < 0) break;
            // The keyword "endstream" contains "stream"; when the three bytes before a match are
            // "end", the search moves past it.
            if (start >= 3 && probe.raw.mid(start - 3, 3) == "end") {
                from = start + 6;
                continue;
            }
            start += 6;
            // The keyword is followed by CR LF or by LF alone, and neither belongs to the data.
            if (probe.raw[start] == '\r') ++start;
            if (probe.raw[start] == '\n') ++start;
            const qsizetype end = probe.raw.indexOf("endstream", start);
            if (end < 0) break;
            QByteArray data = probe.raw.mid(start, end - start);
            // qUncompress wants a 4-byte size hint in front of the zlib data.
            QByteArray hinted(4, '\0');
            // The hint is eight times the compressed size plus 64, e.g. 100 bytes give 864.
            qToBigEndian<quint32>(static_cast<quint32>(data.size() * 8 + 64), hinted.data());
            hinted += data;
            const QByteArray plain = qUncompress(hinted);
            // An empty result means the data did not inflate, so the bytes as read are passed on
            // and uncompressed streams still reach the interpreter.
            probe.streams.push_back(plain.isEmpty() ? data : plain);
            from = end + 9;
        }
        return probe;
    }

private:
    static void Interpret(const QByteArray& s, std::vector<PdfSegment>& out) {
        std::vector<QTransform> stack;
        QTransform ctm;
        std::vector<double> nums;
        std::vector<QLineF> path;
        QPointF current, subpathStart;
        const QList<QByteArray> tokens = s.simplified().split(' ');
        for (const QByteArray& t : tokens) {
            bool ok = false;
            const double v = t.toDouble(&ok);
            // Numbers gather as operands until the next operator token, which reads the last of
            // them; the list is then cleared.
            if (ok) {
                nums.push_back(v);
                continue;
            }
            auto pt = [&](std::size_t i) { return QPointF(nums[i], nums[i + 1]) * ctm; };
            if (t == "q") {
                stack.push_back(ctm);
            } else if (t == "Q") {
                if (!stack.empty()) {
                    ctm = stack.back();
                    stack.pop_back();
                }
            } else if (t == "cm" && nums.size() >= 6) {
                const std::size_t b = nums.size() - 6;
                // The new matrix applies before the current one, which QTransform writes as new ×
                // ctm.
                ctm = QTransform(nums[b], nums[b + 1], nums[b + 2], nums[b + 3], nums[b + 4], nums[b + 5]) * ctm;
            } else if (t == "m" && nums.size() >= 2) {
                current = subpathStart = pt(nums.size() - 2);
            } else if (t == "l" && nums.size() >= 2) {
                const QPointF p = pt(nums.size() - 2);
                path.emplace_back(current, p);
                current = p;
            } else if (t == "h") {
                // h closes the subpath with a segment back to its starting point.
                path.emplace_back(current, subpathStart);
                current = subpathStart;
            } else if (t == "S" || t == "s" || t == "B" || t == "b" || t == "B*" || t == "b*") {
                // Points already carry the transform in force when they were read.
                for (const QLineF& l : path) out.push_back({l.x1(), l.y1(), l.x2(), l.y2()});
                path.clear();
            } else if (t == "n" || t == "f" || t == "F" || t == "f*" || t == "W" || t == "W*") {
                // W and W* only mark a clipping path and leave it for the painting operator that
                // follows; the other operators here drop the path unpainted.
                if (t != "W" && t != "W*") path.clear();
            }
            nums.clear();
        }
    }
};

} // namespace tessaro::testing
