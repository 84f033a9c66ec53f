@1 ore_room morning | buried_phone
スマホを伏せ、上に辞書をのせた。\nこれで俺は何も見ていない。\n既読のやつが、勝手に見ただけだ。 [music 17] [phone-close]
[gauge kano]
[music off fade] [fade]
-> 26
