// Run by ctest after every test that starts a Firebird server: none may be left running.
#include "FirebirdServer.h"

#include <QTextStream>

#include <csignal>

int main() {
    const QList<pid_t> left = LeftFirebirdServers();
    QTextStream out(stdout);
    if (left.isEmpty()) {
        out << "No Firebird server of the tests is left running." << Qt::endl;
        return 0;
    }
    for (const pid_t pid : left) {
        out << "A Firebird server of the tests is still running (process " << pid << "); it is killed now."
            << Qt::endl;
        ::kill(pid, SIGKILL);
    }
    return 1;
}
