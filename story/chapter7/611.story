# A wrong item for Tuesday: she pities him.

@1 back_street night | kano sad clasp date | close
[wait 0.5]
-> 620
