// Lines and fields of bytes, in memory and streamed.
#include "core/io/lines.h"

#include <QIODevice>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace korvena {
namespace {

/// The pieces a stream is read in.
constexpr qsizetype kPiece = 1 << 16;

/// The first `c` in bytes [from, end of `bytes`), or -1.
qsizetype Find(QByteArrayView bytes, char c, qsizetype from)
{
    if (from >= bytes.size())
        return -1;
    const auto *at =
        static_cast<const char *>(std::memchr(bytes.data() + from, c, static_cast<std::size_t>(bytes.size() - from)));
    return at ? at - bytes.data() : -1;
}

}  // namespace

bool LineReader::next(std::string_view &line)
{
    if (m_pos >= m_all.size())
        return false;
    const std::size_t nl = m_all.find('\n', m_pos);
    const std::size_t end = nl == std::string_view::npos ? m_all.size() : nl;
    line = m_all.substr(m_pos, end - m_pos);
    m_pos = nl == std::string_view::npos ? m_all.size() : nl + 1;
    ++m_number;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return true;
}

StreamLineReader::StreamLineReader(QIODevice &device, qsizetype lineMax) : m_device(device), m_lineMax(lineMax) {}

std::optional<StreamLine> StreamLineReader::next()
{
    for (;;) {
        const qsizetype nl = Find(m_buffer, '\n', m_pos);
        if (nl >= 0) {
            const StreamLine line = bounded(nl - m_pos);
            m_pos = nl + 1;
            return line;
        }
        if (m_end) {
            if (m_pos > m_buffer.size())
                return std::nullopt;
            const StreamLine line = bounded(m_buffer.size() - m_pos);
            m_pos = m_buffer.size() + 1;  // the last line is given once
            return line;
        }
        if (m_buffer.size() - m_pos > m_lineMax)
            return skipLongLine();
        if (!readPiece())
            return std::nullopt;
    }
}

StreamLine StreamLineReader::bounded(qsizetype length) const
{
    return {QByteArrayView(m_buffer.constData() + m_pos, std::min(length, m_lineMax)), length > m_lineMax};
}

/// Keeps the unfinished line and reads the next piece after it; false on a
/// read error.
bool StreamLineReader::readPiece()
{
    m_buffer.remove(0, m_pos);
    m_pos = 0;
    const qsizetype kept = m_buffer.size();
    m_buffer.resize(kept + kPiece);
    errno = 0;
    const qint64 n = m_device.read(m_buffer.data() + kept, kPiece);
    m_buffer.resize(kept + std::max<qint64>(n, 0));
    if (n < 0) {
        m_error = errno != 0 ? errno : EIO;
        return false;
    }
    m_end = n == 0;
    return true;
}

/// The start of a line too long; the rest of it up to its LF is read and
/// dropped.
std::optional<StreamLine> StreamLineReader::skipLongLine()
{
    m_longStart = m_buffer.sliced(m_pos, m_lineMax);
    m_buffer.clear();
    m_pos = 0;
    for (;;) {
        if (!readPiece())
            return std::nullopt;
        const qsizetype nl = Find(m_buffer, '\n', 0);
        if (nl >= 0 || m_end) {
            m_pos = nl >= 0 ? nl + 1 : m_buffer.size() + 1;
            return StreamLine{m_longStart, true};
        }
        m_buffer.clear();
    }
}

qsizetype SplitFields(QByteArrayView line, std::span<QByteArrayView> fields)
{
    qsizetype count = 0;
    qsizetype from = 0;
    for (;;) {
        qsizetype end = Find(line, ';', from);
        const bool last = end < 0;
        if (last)
            end = line.size();
        if (static_cast<std::size_t>(count) < fields.size())
            fields[static_cast<std::size_t>(count)] = line.sliced(from, end - from);
        ++count;
        if (last)
            break;
        from = end + 1;
    }
    for (std::size_t n = static_cast<std::size_t>(count); n < fields.size(); ++n)
        fields[n] = QByteArrayView();
    return count;
}

}  // namespace korvena
