@1 izakaya night | kano surprised | close | focus
[wait 0.5] [music 10]
[tap]
@2 | kano evasive chin
kano: ……来てたんだ。\nあ、そのときは地下の書庫かな。\n塩の歴史の本って、地下にあるから。
@3 | kano evasive left | ore doubt crossed right
ore: 地下か。地下は見てないな……。\nじゃあ、ここまではどの道で？
@4 | kano smile point
kano: 大通りを、ずっとひとりで。\n寄り道なし。二千百歩。\n暗い道は、こわいもん。
@5 | kano smile | face
[timed 1]
* 駅裏の路地で\n見かけたけど [hit] -> 17
* 夜道にひとりは\n危ないよ -> 16
timeout -> 37
