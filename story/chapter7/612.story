# A wrong item for Wednesday: she turns cold.

@1 back_street night | kano cold crossed date | close
[wait 0.5]
-> 620
