@1 black
[wait 1] [music off] [thread kano] [phone-open]
ore>kano …
…… [music 1] [phone-close]
……
[gauge kano]
[music off fade] [fade]
-> 26
