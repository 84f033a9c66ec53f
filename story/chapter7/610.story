# A wrong item for Monday: she is puzzled.

@1 back_street night | kano doubt chin date | close
[wait 0.5]
-> 620
