// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libpq, loaded when the sender first needs it rather than when the program starts. libpq
// brings some twenty libraries with it (TLS, Kerberos, LDAP, SASL); loaded at start-up they
// would cost every pupil's start, a school's database or none, some 15 ms and 5 MB. The
// functions the sender calls are defined here under libpq's own names and forward to the
// library's, so the sender is written against libpq-fe.h as usual.

#include "sender/LibPq.h"

#include <dlfcn.h>
#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// Every libpq function the sender calls.
#define RADIKSA_LIBPQ_FUNCTIONS(X) \
    X(PQclear)                     \
    X(PQcmdStatus)                 \
    X(PQconnectPoll)               \
    X(PQconnectStartParams)        \
    X(PQconninfo)                  \
    X(PQconninfoFree)              \
    X(PQconninfoParse)             \
    X(PQconsumeInput)              \
    X(PQenterPipelineMode)         \
    X(PQerrorMessage)              \
    X(PQexitPipelineMode)          \
    X(PQfinish)                    \
    X(PQflush)                     \
    X(PQfreemem)                   \
    X(PQgetResult)                 \
    X(PQgetvalue)                  \
    X(PQisBusy)                    \
    X(PQntuples)                   \
    X(PQpipelineSync)              \
    X(PQresultErrorField)          \
    X(PQresultErrorMessage)        \
    X(PQresultStatus)              \
    X(PQsendPrepare)               \
    X(PQsendQuery)                 \
    X(PQsendQueryParams)           \
    X(PQsendQueryPrepared)         \
    X(PQsetnonblocking)            \
    X(PQsocket)                    \
    X(PQstatus)

namespace sender {

namespace {

struct Library {
    std::string problem;  // why it could not be loaded; empty once it is
#define RADIKSA_POINTER(name) decltype(&::name) name = nullptr;
    RADIKSA_LIBPQ_FUNCTIONS(RADIKSA_POINTER)
#undef RADIKSA_POINTER
};

Library Load() {
    Library library;
    // The library of the libpq5 package, by its soname; its own dependencies come with it.
    void* handle = dlopen(kLibPqSoname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        library.problem = error ? error : kLibPqSoname;
        return library;
    }
#define RADIKSA_RESOLVE(name)                                                      \
    library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, #name)); \
    if (!library.name && library.problem.empty()) library.problem = std::string(kLibPqSoname) + ": " #name;
    RADIKSA_LIBPQ_FUNCTIONS(RADIKSA_RESOLVE)
#undef RADIKSA_RESOLVE
    return library;  // the handle stays open for the program's life
}

const Library& Loaded() {
    static const Library library = Load();
    return library;
}

// A function that needs a connection or a result, which only a loaded library gives.
const Library& LoadedForCertain() {
    const Library& library = Loaded();
    if (!library.problem.empty()) {
        std::fprintf(stderr, "radiksa: libpq: %s\n", library.problem.c_str());
        std::abort();
    }
    return library;
}

}  // namespace

std::string LibPqProblem() { return Loaded().problem; }

}  // namespace sender

using sender::LoadedForCertain;

extern "C" {

// The two ways in: without the library, no connection and no parsed options.
PGconn* PQconnectStartParams(const char* const* keywords, const char* const* values, int expand_dbname) {
    if (!sender::LibPqProblem().empty()) return nullptr;
    return LoadedForCertain().PQconnectStartParams(keywords, values, expand_dbname);
}
PQconninfoOption* PQconninfoParse(const char* conninfo, char** errmsg) {
    if (errmsg) *errmsg = nullptr;
    if (!sender::LibPqProblem().empty()) return nullptr;
    return LoadedForCertain().PQconninfoParse(conninfo, errmsg);
}

void PQclear(PGresult* res) { LoadedForCertain().PQclear(res); }
char* PQcmdStatus(PGresult* res) { return LoadedForCertain().PQcmdStatus(res); }
PostgresPollingStatusType PQconnectPoll(PGconn* conn) { return LoadedForCertain().PQconnectPoll(conn); }
PQconninfoOption* PQconninfo(PGconn* conn) { return LoadedForCertain().PQconninfo(conn); }
void PQconninfoFree(PQconninfoOption* connOptions) { LoadedForCertain().PQconninfoFree(connOptions); }
int PQconsumeInput(PGconn* conn) { return LoadedForCertain().PQconsumeInput(conn); }
int PQenterPipelineMode(PGconn* conn) { return LoadedForCertain().PQenterPipelineMode(conn); }
char* PQerrorMessage(const PGconn* conn) { return LoadedForCertain().PQerrorMessage(conn); }
int PQexitPipelineMode(PGconn* conn) { return LoadedForCertain().PQexitPipelineMode(conn); }
void PQfinish(PGconn* conn) { LoadedForCertain().PQfinish(conn); }
int PQflush(PGconn* conn) { return LoadedForCertain().PQflush(conn); }
void PQfreemem(void* ptr) { LoadedForCertain().PQfreemem(ptr); }
PGresult* PQgetResult(PGconn* conn) { return LoadedForCertain().PQgetResult(conn); }
char* PQgetvalue(const PGresult* res, int tup_num, int field_num) {
    return LoadedForCertain().PQgetvalue(res, tup_num, field_num);
}
int PQisBusy(PGconn* conn) { return LoadedForCertain().PQisBusy(conn); }
int PQntuples(const PGresult* res) { return LoadedForCertain().PQntuples(res); }
int PQpipelineSync(PGconn* conn) { return LoadedForCertain().PQpipelineSync(conn); }
char* PQresultErrorField(const PGresult* res, int fieldcode) {
    return LoadedForCertain().PQresultErrorField(res, fieldcode);
}
char* PQresultErrorMessage(const PGresult* res) { return LoadedForCertain().PQresultErrorMessage(res); }
ExecStatusType PQresultStatus(const PGresult* res) { return LoadedForCertain().PQresultStatus(res); }
int PQsendPrepare(PGconn* conn, const char* stmtName, const char* query, int nParams, const Oid* paramTypes) {
    return LoadedForCertain().PQsendPrepare(conn, stmtName, query, nParams, paramTypes);
}
int PQsendQuery(PGconn* conn, const char* query) { return LoadedForCertain().PQsendQuery(conn, query); }
int PQsendQueryParams(PGconn* conn, const char* command, int nParams, const Oid* paramTypes,
                      const char* const* paramValues, const int* paramLengths, const int* paramFormats,
                      int resultFormat) {
    return LoadedForCertain().PQsendQueryParams(conn, command, nParams, paramTypes, paramValues, paramLengths,
                                                paramFormats, resultFormat);
}
int PQsendQueryPrepared(PGconn* conn, const char* stmtName, int nParams, const char* const* paramValues,
                        const int* paramLengths, const int* paramFormats, int resultFormat) {
    return LoadedForCertain().PQsendQueryPrepared(conn, stmtName, nParams, paramValues, paramLengths, paramFormats,
                                                  resultFormat);
}
int PQsetnonblocking(PGconn* conn, int arg) { return LoadedForCertain().PQsetnonblocking(conn, arg); }
int PQsocket(const PGconn* conn) { return LoadedForCertain().PQsocket(conn); }
ConnStatusType PQstatus(const PGconn* conn) { return LoadedForCertain().PQstatus(conn); }

}  // extern "C"
