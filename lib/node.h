#ifndef QUADRILO_NODE_H
#define QUADRILO_NODE_H

template <class T>
class Fila;

// One link of a column: the element by value and the way to the next, newer one.
template <class T>
class Node {
    friend class Fila<T>;

  public:
    Node() : info(), next(nullptr) {}

    // The element is default-built first and then assigned, so T needs both.
    Node(T n_info) : info(), next(nullptr) { info = n_info; }

    Node(T n_info, Node<T>* n_next) : info(), next(n_next) { info = n_info; }

    void setInfo(T n_info) { info = n_info; }
    T getInfo() const { return info; }

  private:
    T info;
    Node<T>* next;
};

#endif
