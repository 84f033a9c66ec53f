@1 black
[wait 0.5] [music 1] [thread kano] [phone-open]
kano> … [wait 2]
@2 black
kano> … [wait 2]
@3 black
……
@4 black
…… [phone-close]
@6 black
[wait 1] [effect SE_DOOR_OPEN] [fade]
@7 black
[wait 1] [effect SE_WALK_M]
[wait 1] [effect SE_DOOR_CLOSE]
-> 303
