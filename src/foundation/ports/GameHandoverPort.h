// What scene switching needs of the game session and its board.
#pragma once

#include "engine/core/Port.h"

namespace pellora {

class Node;

class GameHandoverPort {
public:
    virtual ~GameHandoverPort() = default;

    /// True once the session exists and has set itself up.
    virtual bool isGameSetup() = 0;
    /// Does nothing after its first call.
    virtual void SetupGame() = 0;
    virtual void SetUpPieces() = 0;
    /// Starts or resumes a game.
    virtual void Init() = 0;
    virtual bool isVisualTutorialCompleted() = 0;
    /// Switches the cells of the board on that node on or off; `onComplete` may be empty.
    virtual void ChangeCellsStatus(Node& board, bool on, Action onComplete) = 0;
};

}  // namespace pellora
