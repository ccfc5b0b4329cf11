#pragma once

#include "LanguageChange.h"

#include <QList>
#include <QPromise>
#include <functional>
#include <memory>

// The pieces of work a change of language hands to its runner (reading the files, each round,
// the sync), held until the test lets each go: what the program does meanwhile is up to the
// test. A piece let go runs on the test's thread.
struct HeldStages
{
    LanguageChange::Runner Runner()
    {
        return [this](std::function<void()> work) {
            auto promise = std::make_shared<QPromise<void>>();
            promise->start();
            held.append({std::move(work), promise});
            if (runAll)
                Next();
            return promise->future();
        };
    }
    // The oldest piece held does its work; the change hears of it once it is handed on.
    bool RunFirst()
    {
        if (held.isEmpty())
            return false;
        held.first().work();
        return true;
    }
    bool HandOnFirst()
    {
        if (held.isEmpty())
            return false;
        held.takeFirst().promise->finish();
        return true;
    }
    bool Next() { return RunFirst() && HandOnFirst(); }
    // Every piece held, and every one to come, goes as it comes.
    void RunAll()
    {
        runAll = true;
        while (Next()) {
        }
    }

    struct Piece
    {
        std::function<void()> work;
        std::shared_ptr<QPromise<void>> promise;
    };
    QList<Piece> held;
    bool runAll = false;
};
