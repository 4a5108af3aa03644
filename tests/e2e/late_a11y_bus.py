#!/usr/bin/python3
"""An accessibility service on a session bus that gives the accessibility bus's address late.

Owns org.a11y.Bus on the session bus of DBUS_SESSION_BUS_ADDRESS, with the screen reader's switch
on (org.a11y.Status), and answers GetAddress with ADDRESS only once a line comes on its standard
input: a program started on this bus links to the accessibility bus as late as the caller says,
as on a busy machine.

    late_a11y_bus.py ADDRESS     (prints "ready" once it owns the name; ends on SIGTERM)
"""

import signal
import sys

from gi.repository import Gio, GLib

INTERFACES = """
<node>
  <interface name="org.a11y.Bus">
    <method name="GetAddress"><arg type="s" direction="out"/></method>
  </interface>
  <interface name="org.a11y.Status">
    <property name="IsEnabled" type="b" access="readwrite"/>
    <property name="ScreenReaderEnabled" type="b" access="readwrite"/>
  </interface>
</node>
"""


def main():
    address = sys.argv[1]
    loop = GLib.MainLoop()
    node = Gio.DBusNodeInfo.new_for_xml(INTERFACES)
    waiting = []  # the questions not yet answered, until the word comes
    told = []

    def answer(invocation):
        invocation.return_value(GLib.Variant("(s)", (address,)))

    def called(_connection, _sender, _path, _interface, method, _parameters, invocation):
        if method == "GetAddress":
            (answer if told else waiting.append)(invocation)

    def word_came(_channel, _condition):
        told.append(True)
        while waiting:
            answer(waiting.pop())
        return False

    def got(_connection, _sender, _path, _interface, name):
        return GLib.Variant("b", name == "ScreenReaderEnabled")

    def owned(connection, _name):
        for interface in node.interfaces:
            connection.register_object("/org/a11y/bus", interface, called, got, None)
        print("ready", flush=True)

    Gio.bus_own_name(Gio.BusType.SESSION, "org.a11y.Bus", Gio.BusNameOwnerFlags.NONE, None,
                     owned, lambda *_: loop.quit())
    GLib.io_add_watch(GLib.IOChannel.unix_new(sys.stdin.fileno()), GLib.PRIORITY_DEFAULT,
                      GLib.IOCondition.IN | GLib.IOCondition.HUP, word_came)
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, loop.quit)
    loop.run()


if __name__ == "__main__":
    main()
