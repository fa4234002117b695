/*
 * Opens a pseudo-terminal pair, passes bytes through its master end and reports what waits at the
 * slave end. open() must succeed before write() or readAvailable() can move data; both work on the
 * non-blocking master and give up when the kernel has no room or no data. A descriptor of -1 means
 * closed, which makes close() harmless when repeated.
 */
#include "PtyPair.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace sim {

PtyPair::~PtyPair()
{
    close();
}

bool PtyPair::open()
{
    close();
    // The message is built before close(), which may change errno. close() leaves m_error alone,
    // so error() still works after a failed open.
    auto fail = [this](const char *what) {
        m_error = QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
        close();
        return false;
    };
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0)
        return fail("posix_openpt");
    if (grantpt(m_master) != 0)
        return fail("grantpt");
    if (unlockpt(m_master) != 0)
        return fail("unlockpt");
    char name[256];
    if (ptsname_r(m_master, name, sizeof name) != 0)
        return fail("ptsname");
    m_slavePath = QString::fromLocal8Bit(name);
    m_slave = ::open(name, O_RDWR | O_NOCTTY);
    if (m_slave < 0)
        return fail("open slave");
    // Raw, without echo: frames reach the reader byte for byte and nothing comes back.
    termios t;
    if (tcgetattr(m_slave, &t) != 0)
        return fail("tcgetattr");
    cfmakeraw(&t);
    if (tcsetattr(m_slave, TCSANOW, &t) != 0)
        return fail("tcsetattr");
    // Without O_NONBLOCK a full buffer would stall the caller inside write(), and readAvailable()
    // would hang once the input was drained.
    const int flags = fcntl(m_master, F_GETFL);
    if (flags < 0 || fcntl(m_master, F_SETFL, flags | O_NONBLOCK) != 0)
        return fail("fcntl");
    m_error.clear();
    return true;
}

qint64 PtyPair::write(const QByteArray &bytes)
{
    if (m_master < 0)
        return -1;
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // A full buffer is not a failure: if 4 of 10 bytes fitted, the result is 4.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        return -1;
    }
    return done;
}

QByteArray PtyPair::readAvailable()
{
    QByteArray got;
    if (m_master < 0)
        return got;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            got.append(buffer, qsizetype(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break; // EAGAIN: nothing more for now; EIO: the slave side is closed
    }
    return got;
}

qint64 PtyPair::pendingForReader() const
{
    int n = 0;
    if (m_slave < 0 || ::ioctl(m_slave, FIONREAD, &n) != 0)
        return -1;
    return n;
}

void PtyPair::closeMaster()
{
    // The slave descriptor and path stay, so pendingForReader() can still ask the slave.
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
}

void PtyPair::close()
{
    closeMaster();
    if (m_slave >= 0)
        ::close(m_slave);
    m_slave = -1;
    m_slavePath.clear();
}

} // namespace sim
