// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// libpq, loaded the first time it is called (LibPq.cpp), not when the program starts: a
// pupil's start never waits for it, nor for the twenty libraries it brings (TLS, Kerberos,
// LDAP, SASL; some 15 ms and 5 MB). For this folder's code only: the rest of the program
// talks to a server through Connection.h.
//
// A libpq function the code needs is one line of RADIKSA_LIBPQ_FUNCTIONS; it is then called
// as Pq().PQname(…), with libpq's own type.

#include <libpq-fe.h>

#include <string>

// clang-format off
#define RADIKSA_LIBPQ_FUNCTIONS(X) \
    X(PQclear) X(PQcmdStatus) X(PQconnectionNeedsPassword) X(PQconnectionUsedPassword)                 \
    X(PQconnectPoll) X(PQconnectStartParams) X(PQconninfo)                                             \
    X(PQconninfoFree) X(PQconninfoParse) X(PQconsumeInput) X(PQenterPipelineMode) X(PQerrorMessage) \
    X(PQexitPipelineMode) X(PQfinish) X(PQflush) X(PQfreemem) X(PQgetisnull) X(PQgetResult)         \
    X(PQgetvalue) X(PQisBusy) X(PQnfields) X(PQnotifies) X(PQntuples) X(PQpipelineSync)             \
    X(PQresultErrorField) X(PQresultErrorMessage) X(PQresultStatus) X(PQsendQueryParams)            \
    X(PQsetnonblocking) X(PQsocket) X(PQsslAttribute) X(PQsslInUse) X(PQstatus)
// clang-format on

namespace delivery {

// The library's soname: the libpq5 package's.
inline constexpr const char* kLibPqSoname = "libpq.so.5";

struct LibPqFunctions {
#define RADIKSA_POINTER(name) decltype(&::name) name = nullptr;
    RADIKSA_LIBPQ_FUNCTIONS(RADIKSA_POINTER)
#undef RADIKSA_POINTER
};

// Loads libpq if it is not loaded yet. Empty when it is; otherwise why it cannot be.
std::string LibPqProblem();

// The loaded library's functions. Only after LibPqProblem() said "": without the library the
// program ends here, with the reason on standard error.
const LibPqFunctions& Pq();

}  // namespace delivery
