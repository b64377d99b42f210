// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A Kerberos realm of the tests' own, as a school with single sign-on has one: Debian's MIT
// Kerberos KDC (krb5-kdc) with a database made by kdb5_util in a new temporary folder,
// listening on a free port of 127.0.0.1, and ended by its process id when it goes out of
// scope (or by the kernel, should the tests die). It holds the pupils' principals and the
// database server's, postgres/localhost, whose key it writes to a keytab for the server.
//
// Start() points this process's KRB5_CONFIG and KRB5_KDC_PROFILE at the realm's files and
// KRB5CCNAME at its own ticket cache, so that libpq and the programs it starts (the tests'
// PostgreSQL among them) use nothing of the machine's own Kerberos setup.

#include <string>
#include <vector>

namespace testing_support {

class KerberosRealm {
public:
    static constexpr const char* kRealm = "RADIKSA.TEST";

    KerberosRealm() = default;
    ~KerberosRealm();
    KerberosRealm(const KerberosRealm&) = delete;
    KerberosRealm& operator=(const KerberosRealm&) = delete;

    // Makes the realm with a principal for each of `pupils` and starts the KDC; the server's
    // keytab is given to `uid`/`gid` (when not 0). "" or why not.
    std::string Start(const std::vector<std::string>& pupils, unsigned uid, unsigned gid);

    // The keytab of postgres/localhost, for krb_server_keyfile, and a folder for the server's
    // replay cache (KRB5RCACHEDIR).
    std::string ServerKeytab() const { return folder_ + "/postgres.keytab"; }
    std::string ReplayCacheFolder() const { return folder_ + "/rcache"; }

    // A ticket for `pupil` in the ticket cache (kinit with the pupil's key), or the cache
    // emptied (kdestroy). "" or kinit's output.
    std::string Kinit(const std::string& pupil) const;
    void Kdestroy() const;

private:
    std::string folder_;
    int pid_ = -1;
};

}  // namespace testing_support
