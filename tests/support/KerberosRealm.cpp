// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/KerberosRealm.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/Processes.h"

namespace testing_support {

namespace {

// Whether something listens on TCP `port` of 127.0.0.1.
bool Listening(int port) {
    // The probe is a real TCP connection, closed at once. If socket() gives -1, connect() fails as
    // well and the answer is false.
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

}  // namespace

// The KDC is ended and reaped first, since its database and logs lie in the folder removed next. A
// Start() that failed halfway is cleaned up here too, and the error_code keeps a failed removal
// from throwing.
KerberosRealm::~KerberosRealm() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    if (!folder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

// One call per object: a second would overwrite folder_ and pid_, and the destructor ends just the
// KDC that pid_ names. On an early return, what was made so far is left to the destructor.
std::string KerberosRealm::Start(const std::vector<std::string>& pupils, unsigned uid, unsigned gid) {
    for (const char* program : {"/usr/sbin/krb5kdc", "/usr/sbin/kdb5_util", "/usr/sbin/kadmin.local", "/usr/bin/kinit"})
        if (access(program, X_OK) != 0)
            return std::string("no ") + program + " (apt-get install krb5-kdc krb5-admin-server krb5-user)";
    std::string pattern = std::filesystem::temp_directory_path().string() + "/radiksa-realm-XXXXXX";
    // mkdtemp writes the name it chose into pattern, so folder_ is set after it succeeds; until
    // then it is empty and the destructor removes nothing.
    if (!mkdtemp(pattern.data())) return "mkdtemp";
    folder_ = pattern;
    // mkdtemp makes the folder with mode 0700, but a server running as `uid` has to reach its
    // keytab and replay cache inside.
    chmod(folder_.c_str(), 0755);
    std::filesystem::create_directories(ReplayCacheFolder());
    if (uid != 0 && chown(ReplayCacheFolder().c_str(), uid, gid) != 0) return "chown " + ReplayCacheFolder();
    const int port = FreePort();
    // Clients look for the KDC at the port that kdc.conf below tells it to listen on. The DNS
    // settings keep the host in postgres/localhost as it is written. Each stream is a temporary,
    // so its file is closed before a program reads it.
    std::ofstream(folder_ + "/krb5.conf") << "[libdefaults]\n"
                                          << "  default_realm = " << kRealm << "\n"
                                          << "  dns_lookup_kdc = false\n"
                                          << "  dns_lookup_realm = false\n"
                                          << "  rdns = false\n"
                                          << "  dns_canonicalize_hostname = false\n"
                                          << "[realms]\n"
                                          << "  " << kRealm << " = {\n"
                                          << "    kdc = 127.0.0.1:" << port << "\n"
                                          << "  }\n";
    std::ofstream(folder_ + "/kdc.conf") << "[kdcdefaults]\n"
                                         << "  kdc_listen = 127.0.0.1:" << port << "\n"
                                         << "  kdc_tcp_listen = 127.0.0.1:" << port << "\n"
                                         << "[realms]\n"
                                         << "  " << kRealm << " = {\n"
                                         << "    database_name = " << folder_ << "/principal\n"
                                         << "    key_stash_file = " << folder_ << "/stash\n"
                                         << "    acl_file = " << folder_ << "/kadm5.acl\n"
                                         << "  }\n"
                                         << "[logging]\n"
                                         << "  kdc = FILE:" << folder_ << "/kdc.log\n";
    chmod((folder_ + "/krb5.conf").c_str(), 0644);
    // Set before the first tool runs, as the Kerberos programs find their files through these
    // variables. They hold for the whole process, and a later realm's Start() replaces them.
    setenv("KRB5_CONFIG", (folder_ + "/krb5.conf").c_str(), 1);
    setenv("KRB5_KDC_PROFILE", (folder_ + "/kdc.conf").c_str(), 1);
    setenv("KRB5CCNAME", ("FILE:" + folder_ + "/ccache").c_str(), 1);
    setenv("KRB5RCACHEDIR", ReplayCacheFolder().c_str(), 1);
    const std::string log = folder_ + "/setup.log";
    // -s stashes the master key in key_stash_file, so that kadmin.local and krb5kdc open the
    // database without asking for its password.
    if (RunProgram({"/usr/sbin/kdb5_util", "create", "-s", "-r", kRealm, "-P", "realm-master-key"}, 0, 0, log) != 0)
        return "kdb5_util create: " + ReadText(log);
    // A principal must exist before ktadd can write its key. For the pupil "ona" the loop adds
    // "addprinc -randkey ona", then a ktadd into ona.keytab, the file name Kinit() builds again.
    std::vector<std::string> queries{"addprinc -randkey postgres/localhost",
                                     "ktadd -k " + ServerKeytab() + " postgres/localhost"};
    for (const std::string& pupil : pupils) {
        queries.push_back("addprinc -randkey " + pupil);
        queries.push_back("ktadd -k " + folder_ + "/" + pupil + ".keytab " + pupil);
    }
    for (const std::string& query : queries)
        if (RunProgram({"/usr/sbin/kadmin.local", "-r", kRealm, "-q", query}, 0, 0, log) != 0)
            return "kadmin.local " + query + ": " + ReadText(log);
    // With mode 0600 the key is for the file's owner, so the file must then go to the server's
    // user, or the server could not read it.
    chmod(ServerKeytab().c_str(), 0600);
    if (uid != 0 && chown(ServerKeytab().c_str(), uid, gid) != 0) return "chown " + ServerKeytab();
    // -n keeps the KDC in the foreground, so pid_ is the KDC itself and can be waited for and
    // signalled.
    pid_ = RunProgram({"/usr/sbin/krb5kdc", "-n", "-r", kRealm}, 0, 0, folder_ + "/krb5kdc.log", false);
    if (pid_ <= 0) return "cannot start krb5kdc";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        if (Listening(port)) return {};
        // A KDC that ended early is reaped here, and -1 keeps the destructor from signalling an id
        // no longer its own. If the ten seconds run out instead, pid_ stays and the destructor
        // ends the KDC.
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "krb5kdc did not start: " + ReadText(folder_ + "/krb5kdc.log") + ReadText(folder_ + "/kdc.log");
}

std::string KerberosRealm::Kinit(const std::string& pupil) const {
    const std::string log = folder_ + "/kinit.log";
    // With the old log gone, an error can quote just this call's output.
    unlink(log.c_str());
    // The keytab stands in for a password, so `pupil` must be one of those given to Start().
    if (RunProgram({"/usr/bin/kinit", "-k", "-t", folder_ + "/" + pupil + ".keytab", pupil}, 0, 0, log) != 0)
        return "kinit " + pupil + ": " + ReadText(log);
    return {};
}

// The exit status is dropped, so a cache without tickets is no error here.
void KerberosRealm::Kdestroy() const { RunProgram({"/usr/bin/kdestroy", "-q"}, 0, 0, "/dev/null"); }

}  // namespace testing_support
