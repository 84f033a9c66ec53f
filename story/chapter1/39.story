@1 izakaya night | kano laugh clasp
[wait 0.1]
-> 6
