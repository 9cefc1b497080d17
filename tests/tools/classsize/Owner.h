// A class with each kind of member the forwards column must tell apart.
#pragma once

#include <QList>

class CCommands
{
public:
    void OnSave();
    void Scale(int factor);
};

class IHost
{
public:
    virtual void Refresh() = 0;
};

class COwner : public IHost
{
public:
    // Hands the owner out: not a forward.
    CCommands& Commands() { return m_Commands; }
    // Hands the call to another object of the program: a forward.
    void OnSave() { m_Commands.OnSave(); }
    // Another name for a member of its own: a forward.
    void Show(int key) { ShowWindow(key); }
    void ShowWindow(int key);
    // Over a container of its own: not a forward.
    int Count() const { return m_Items.size(); }
    // A host interface's operation: not a forward.
    void Refresh() override { m_Commands.OnSave(); }
    // More than one call, or a computed argument: not forwards.
    void Twice()
    {
        m_Commands.OnSave();
        m_Commands.OnSave();
    }
    void Doubled(int factor) { m_Commands.Scale(factor * 2); }

private:
    CCommands m_Commands;
    QList<int> m_Items;
};
