#pragma once

#include "ScriptNodes.h"

#include <QHash>
#include <memory>

namespace Script {

// A compiled script: owns its nodes, types and routines.
struct TProgram {
    std::vector<std::unique_ptr<TNode>> Nodes;
    std::vector<std::unique_ptr<TType>> Types;
    std::vector<std::unique_ptr<TRoutine>> Routines;
    std::vector<const TType*> Globals; // every global slot, the host's variables first
    QHash<QString, int> GlobalNames;   // the script's own global variables, by upper-case name
    std::vector<std::pair<int, TValue>> Initial;
    const TStmt* Main = nullptr;
};

struct THostVariable {
    QString Name;
    const TType* Type;
};

struct TCompileError {
    QString Message;
    int Line = 0;
    int Column = 0;
};

// Throws TCompileError. The host's variables take global slots 0..n-1 in their order.
std::unique_ptr<TProgram> Compile(const QString& source, const std::vector<THostVariable>& variables,
                                  const std::vector<const THostRoutine*>& routines,
                                  const TScriptLimits& limits);

// "function GetPRICE(Index :Integer):Currency;" without its callback. Throws TCompileError.
THostRoutine ParseHostDeclaration(const QString& declaration);

} // namespace Script
